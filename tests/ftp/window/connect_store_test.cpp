// Connection profiles and the last values on disk: each is one replacement of its file, so a
// value that cannot be stored leaves the former entry whole.
#include <gtest/gtest.h>

#include "ftp/window/ConnectStore.h"
#include "platform/Error.h"
#include "tests/support/TempDir.h"

namespace sorxfer {
namespace {

using wf::test::readBytes;

TEST(ConnectStoreWrites, AnEntryIsWrittenWholeOrNotAtAll) {
    wf::test::TempDir dir;
    ConnectStore store(QString::fromStdString(dir.path() + "/"));
    const ConnectValues good{"site", "h.example", "anna", "pw", "/home/anna", true, "/www"};
    store.saveProfile(good);
    store.saveLast(good);
    const std::string profiles = readBytes(store.profilesPath().toStdString());
    const std::string last = readBytes(store.settingsPath().toStdString());

    // A local folder name may hold a line break; the INI format cannot.
    ConnectValues bad{"site", "other.example", "bob", "secret", "/home/bob\nx", false, "/"};
    EXPECT_THROW(store.saveProfile(bad), wf::Error);
    EXPECT_THROW(store.saveLast(bad), wf::Error);
    EXPECT_EQ(readBytes(store.profilesPath().toStdString()), profiles);
    EXPECT_EQ(readBytes(store.settingsPath().toStdString()), last);
    EXPECT_EQ(store.loadProfile("site"), good);
    EXPECT_EQ(store.loadLast(), good);
}

}  // namespace
}  // namespace sorxfer
