/*
 * Checks that the recent-file list holds four paths, newest first, and that a second list loads
 * the same state from the settings.
 */
#include "app/recent_files.h"
#include "platform/setting_entries.h"

#include <gtest/gtest.h>

namespace {

TEST(RecentFiles, KeepsFourNewestFirstWithoutDuplicates) {
    for (int i = 1; i <= 4; ++i)
        Settings::Remove(Settings::kRecentFile, i);
    RecentFileList list;
    list.Load();
    // The fifth path drops 1.zmt, leaving 5, 4, 3, 2; adding 3.zmt again moves it to the front: 3,
    // 5, 4, 2.
    for (const char* name : {"/p/1.zmt", "/p/2.zmt", "/p/3.zmt", "/p/4.zmt", "/p/5.zmt", "/p/3.zmt"})
        list.Add(QString::fromLatin1(name));
    EXPECT_EQ(list.Files(), (QStringList{"/p/3.zmt", "/p/5.zmt", "/p/4.zmt", "/p/2.zmt"}));
    list.Remove(QStringLiteral("/p/5.zmt"));
    RecentFileList reread;
    reread.Load();
    EXPECT_EQ(reread.Files(), (QStringList{"/p/3.zmt", "/p/4.zmt", "/p/2.zmt"}));
    EXPECT_EQ(Settings::Read(Settings::kRecentFile, 4), QString());
}

} // namespace
