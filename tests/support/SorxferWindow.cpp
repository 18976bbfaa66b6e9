// The sorxfer window fixture.
#include "tests/support/SorxferWindow.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "ftp/window/FolderEdit.h"
#include "ftp/window/cdlgConnect.h"

namespace sorxfer::test {

// Each ASSERT_TRUE returns from SetUp at the first failure, so the server never starts without its
// folders and the window is never built without a running server; serverArgs() is virtual, so a
// derived fixture can change how the server is started before the window appears.
void WindowTest::SetUp() {
    ASSERT_TRUE(tmp_.isValid());
    ASSERT_TRUE(QDir(tmp_.path()).mkpath("app"));
    ASSERT_TRUE(QDir(tmp_.path()).mkpath("local"));
    server = std::make_unique<FtpTestServer>(serverArgs());
    ASSERT_TRUE(server->started()) << server->startError().toStdString();
    form = showWindow(appDir(), seen);
    ASSERT_TRUE(form);
}

std::unique_ptr<TForm1> showWindow(const QString& appDir, QStringList& seen) {
    auto form = std::make_unique<TForm1>(appDir);
    form->NMFTP1->setTimeout(5000);
    TForm1* f = form.get();
    // The lambda keeps seen by reference, so that list must outlive the window. Only the last line
    // of the log is recorded on each change: for "a\nb", section('\n', -1) gives "b". An emptied
    // log produces no entry.
    QObject::connect(f->Memo1, &QPlainTextEdit::textChanged, f, [f, &seen] {
        const QString text = f->Memo1->toPlainText();
        if (!text.isEmpty()) seen << text.section('\n', -1);
    });
    form->show();
    // When the window is not exposed in time, the local unique_ptr destroys it and the caller gets
    // an empty pointer.
    if (!QTest::qWaitForWindowExposed(f)) return nullptr;
    return form;
}

void WindowTest::connectWith(const QString& host, const QString& user, const QString& password,
                             const QString& directory) {
    // The fill is queued before the click because the connect button runs the dialog through the
    // prompter, which takes the next queued fill. Capturing by value keeps the four strings valid
    // after connectWith returns. Any other dialog type is cancelled.
    prompter.dialog([=](QDialog& d) {
        auto* dialog = qobject_cast<TDlgConnect*>(&d);
        if (!dialog) return false;
        dialog->EditHostName->setText(host);
        dialog->EditUserID->setText(user);
        dialog->EditPassword->setText(password);
        dialog->DirectoryEdit1->setText(directory);
        return true;
    });
    form->BtnConnect->click();
}

void WindowTest::connectToServer() {
    connectWith(server->hostWithPort(), FtpTestServer::user(), FtpTestServer::password(),
                localDir());
    ASSERT_TRUE(form->NMFTP1->isConnected()) << logLines().join("\n").toStdString();
    // A message box during the connect fails the test, and the message texts are printed.
    ASSERT_TRUE(prompter.messages().isEmpty()) << prompter.messages().join("\n").toStdString();
}

namespace {
QListWidgetItem* itemWithText(QListWidget* list, const QString& text) {
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->text() == text) return list->item(row);
    return nullptr;
}
}  // namespace

void WindowTest::clickItem(QListWidget* list, const QString& text,
                           Qt::KeyboardModifiers modifiers) {
    QListWidgetItem* item = itemWithText(list, text);
    // A failed ASSERT_NE here only leaves clickItem, not the calling test, which goes on running.
    ASSERT_NE(item, nullptr) << "no item " << text.toStdString() << " in "
                             << list->objectName().toStdString();
    // The item is scrolled into view first, because the rectangle of an item that is not shown
    // lies outside the viewport and the click would miss it.
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                      list->visualItemRect(item).center());
}

void WindowTest::doubleClickItem(QListWidget* list, const QString& text) {
    QListWidgetItem* item = itemWithText(list, text);
    ASSERT_NE(item, nullptr) << "no item " << text.toStdString();
    list->scrollToItem(item);
    const QPoint at = list->visualItemRect(item).center();
    // A single click comes before the double click, as a real double click starts with one.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

void WindowTest::selectItems(QListWidget* list, const QStringList& names) {
    // The plain first click replaces any earlier selection, and Ctrl adds each further name:
    // {"a","b"} selects a, then adds b.
    for (qsizetype i = 0; i < names.size(); ++i)
        clickItem(list, names[i], i == 0 ? Qt::NoModifier : Qt::ControlModifier);
}

QStringList WindowTest::items(const QListWidget* list) {
    QStringList out;
    for (int row = 0; row < list->count(); ++row) out << list->item(row)->text();
    return out;
}

QStringList WindowTest::selected(const QListWidget* list) {
    QStringList out;
    // The names come back in row order, not in the order they were clicked.
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->isSelected()) out << list->item(row)->text();
    return out;
}

QStringList WindowTest::logLines() const {
    // An empty log gives one empty string, not an empty list.
    return form->Memo1->toPlainText().split('\n');
}

}  // namespace sorxfer::test
