// What the document editors tell assistive technology. QScintilla's own accessible counts the
// characters from the start of the document up to the caret after every change and caret
// move, a cost that grows with the caret's place (half a second per keystroke in the middle of
// a 100 MB page), and Qt makes that accessible for every editor shown, screen reader or not.
// So an editor gets QScintilla's accessible only while assistive technology is active, and a
// plain editable-text one otherwise; when a screen reader starts or stops, the editors'
// accessibles are made anew.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace wrenfold {

// Installs the rule once; every DocumentEditor calls it when made.
void useEditorAccessibility();

// The rule: for a DocumentEditor while no assistive technology is active, a plain accessible;
// otherwise none from us (QScintilla's own factory answers).
QAccessibleInterface* editorAccessible(QObject* object, bool assistiveTechnologyActive);

// Drops the editors' accessibles so that the next query makes them by the rule that holds
// now; runs when assistive technology starts or stops.
void remakeEditorAccessibles();

}  // namespace wrenfold
