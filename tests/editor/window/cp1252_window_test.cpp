// A Windows-1252 page in the main window: shown with its characters, edited by the toolbar
// and the keyboard, saved, copied and printed with its bytes and characters intact.
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QTest>

#include "tests/support/window_fixture.h"

using namespace wrenfold;
using namespace wrenfold::test;

namespace {

// “quotes” – € in Windows-1252 and as Unicode text.
const std::string kPage = "<P>\x93quotes\x94 \x96 \x80</P>\r\n";
const QString kShown = QString::fromUtf8(
    "<P>\xe2\x80\x9cquotes\xe2\x80\x9d \xe2\x80\x93 "
    "\xe2\x82\xac</P>\r\n");

// Keys as the keyboard sends them, for characters beyond ASCII too.
void typeKeys(QWidget* editor, const QString& text) {
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(editor, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(editor, &release);
    }
}

}  // namespace

TEST_F(EditorWindow, AWindows1252PageIsShownEditedAndSavedByItsBytes) {
    start();
    const QString file = writeFile("quotes.htm", kPage);
    openThroughDialog(file);
    DocumentEditor* memo = form->ActiveMemo();
    EXPECT_EQ(find<QLabel>("lblStatusEncoding")->text(), "Windows-1252");
    EXPECT_EQ(memo->text(), kShown);

    // The quoted word, selected backwards, made bold by the toolbar.
    memo->setSelStart(11);
    memo->setSelLength(-8);
    click("sbBold");
    EXPECT_EQ(memo->bytes(), "<P><B>\x93quotes\x94</B> \x96 \x80</P>\r\n");
    EXPECT_EQ(memo->selStart(), 14);
    EXPECT_EQ(memo->selLength(), -8);

    // Typed at the end of the line: the euro sign as its byte, a character 1252 lacks as a
    // reference.
    memo->setSelStart(static_cast<long>(memo->bytes().find("</P>")));
    typeKeys(memo, QString::fromUtf8(" \xe2\x82\xac\xe4\xb8\xad"));
    click("sbSave");
    EXPECT_EQ(readFile(file), "<P><B>\x93quotes\x94</B> \x96 \x80 \x80&#20013;</P>\r\n");
    EXPECT_EQ(find<QLabel>("lblStatusEncoding")->text(), "Windows-1252");

    // Copy gives the characters, not the bytes.
    memo->setSelStart(6);
    memo->setSelLength(8);
    click("mmiCopy");
    EXPECT_EQ(QApplication::clipboard()->text(),
              QString::fromUtf8("\xe2\x80\x9cquotes\xe2\x80\x9d"));
}

TEST_F(EditorWindow, AWindows1252PagePrintsItsCharacters) {
    start();
    openThroughDialog(writeFile("quotes.htm", kPage));
    const QString pdf = path("out.pdf");
    script.dialog([&](QDialog& d) {
        auto* dialog = qobject_cast<QPrintDialog*>(&d);
        if (!dialog) return false;
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog->printer()->setOutputFileName(pdf);
        return true;
    });
    click("sbPrint");
    const QString printed = pdfText(pdf);
    EXPECT_TRUE(printed.contains(QString::fromUtf8("\xe2\x80\x9cquotes\xe2\x80\x9d")))
        << printed.toStdString();
}
