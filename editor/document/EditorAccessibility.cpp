#include "editor/document/EditorAccessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QWidget>

#include "editor/document/DocumentEditor.h"

namespace wrenfold {

namespace {

QAccessibleInterface* factory(const QString&, QObject* object) {
    return editorAccessible(object, QAccessible::isActive());
}

class ActivationObserver : public QAccessible::ActivationObserver {
  public:
    void accessibilityActiveChanged(bool) override { remakeEditorAccessibles(); }
};

}  // namespace

QAccessibleInterface* editorAccessible(QObject* object, bool assistiveTechnologyActive) {
    // With assistive technology active, QScintilla's factory answers further up the class
    // chain, with the full text interface.
    if (assistiveTechnologyActive) return nullptr;
    auto* editor = qobject_cast<DocumentEditor*>(object);
    if (!editor) return nullptr;
    return new QAccessibleWidget(editor, QAccessible::EditableText);
}

void remakeEditorAccessibles() {
    // Qt keeps each object's accessible; dropping the editors' ones has them made anew.
    for (QWidget* widget : QApplication::allWidgets()) {
        if (!qobject_cast<DocumentEditor*>(widget)) continue;
        if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
    }
}

void useEditorAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        static ActivationObserver observer;
        QAccessible::installActivationObserver(&observer);
        return true;
    }();
    (void)installed;
}

}  // namespace wrenfold
