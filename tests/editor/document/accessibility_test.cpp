// The editors' accessible: a plain one without assistive technology, QScintilla's with its
// text interface when a screen reader is active.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>

#include "editor/document/DocumentEditor.h"
#include "editor/document/EditorAccessibility.h"

namespace wrenfold::test {
namespace {

TEST(EditorAccessibility, PlainWithoutAScreenReaderAndQScintillasWithOne) {
    DocumentEditor editor;
    editor.show();
    editor.setBytes("abc");

    // Without assistive technology (as in this test): the plain accessible, no text interface.
    ASSERT_FALSE(QAccessible::isActive());
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(&editor);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->role(), QAccessible::EditableText);
    EXPECT_EQ(shown->textInterface(), nullptr);
    QAccessibleInterface* plain = editorAccessible(&editor, false);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->object(), &editor);
    EXPECT_EQ(plain->textInterface(), nullptr);
    QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(plain));

    // With it, the rule leaves the editor to QScintilla; other widgets are never ours.
    EXPECT_EQ(editorAccessible(&editor, true), nullptr);
    QLineEdit other;
    EXPECT_EQ(editorAccessible(&other, false), nullptr);

    // Starting or stopping a screen reader drops the accessible Qt keeps; the next query
    // makes a new one.
    const QAccessible::Id before = QAccessible::uniqueId(shown);
    remakeEditorAccessibles();
    QAccessibleInterface* remade = QAccessible::queryAccessibleInterface(&editor);
    ASSERT_NE(remade, nullptr);
    EXPECT_NE(QAccessible::uniqueId(remade), before);
}

}  // namespace
}  // namespace wrenfold::test
