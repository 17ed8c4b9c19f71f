// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/text_history.h"

#include <gtest/gtest.h>
#include <wx/fileconf.h>
#include <wx/filefn.h>

#include <initializer_list>

namespace {

const char* const kPrefix = "FindReplaceDlg/History/Findtext";

TextHistory historyOf(std::initializer_list<const char*> confirmed) {
    TextHistory history(kPrefix);
    for (const char* text : confirmed) {
        history.Update(text);
    }
    return history;
}

wxArrayString textsOf(std::initializer_list<const char*> texts) {
    wxArrayString result;
    for (const char* text : texts) {
        result.Add(text);
    }
    return result;
}

// A settings store in a file of its own, removed with the fixture. Like the program's store
// (OpenSettings), it hands values back without expanding "$" or "%" in them.
class HistoryStore : public ::testing::Test {
protected:
    HistoryStore()
        : m_path(wxString::FromUTF8(::testing::TempDir()) + "text_history_test.ini"),
          m_store(wxEmptyString, wxEmptyString, m_path, wxEmptyString, wxCONFIG_USE_LOCAL_FILE) {
        m_store.DisableAutoSave();
        m_store.SetExpandEnvVars(false);
    }
    ~HistoryStore() override { wxRemoveFile(m_path); }

    wxString m_path;
    wxFileConfig m_store;
};

}  // namespace

TEST(TextHistory, MostRecentFirstWithoutDuplicates) {
    EXPECT_EQ(historyOf({"abc", "abc", "abc"}).Entries(), textsOf({"abc"}));
    EXPECT_EQ(historyOf({"a", "b", "a"}).Entries(), textsOf({"a", "b"}));
    EXPECT_EQ(historyOf({"abc", "ABC"}).Entries(), textsOf({"ABC", "abc"}));
    EXPECT_EQ(historyOf({"a", ""}).Entries(), textsOf({"a"}));
}

TEST(TextHistory, KeepsTenTextsDroppingTheOldest) {
    const TextHistory history =
        historyOf({"t1", "t2", "t3", "t4", "t5", "t6", "t7", "t8", "t9", "t10", "t11"});
    EXPECT_EQ(history.Entries(),
              textsOf({"t11", "t10", "t9", "t8", "t7", "t6", "t5", "t4", "t3", "t2"}));

    // A text already present moves to the front without dropping anything.
    TextHistory full = historyOf({"t1", "t2", "t3", "t4", "t5", "t6", "t7", "t8", "t9", "t10"});
    full.Update("t1");
    EXPECT_EQ(full.Entries(),
              textsOf({"t1", "t10", "t9", "t8", "t7", "t6", "t5", "t4", "t3", "t2"}));
}

TEST_F(HistoryStore, StoresUnderIndexedKeysMostRecentFirst) {
    historyOf({"old", "new"}).Store(m_store);
    wxString text;
    EXPECT_TRUE(m_store.Read("FindReplaceDlg/History/Findtext0", &text));
    EXPECT_EQ(text, "new");
    EXPECT_TRUE(m_store.Read("FindReplaceDlg/History/Findtext1", &text));
    EXPECT_EQ(text, "old");
    EXPECT_FALSE(m_store.HasEntry("FindReplaceDlg/History/Findtext2"));

    // A shorter list leaves the keys beyond its length alone.
    historyOf({"only"}).Store(m_store);
    EXPECT_TRUE(m_store.Read("FindReplaceDlg/History/Findtext1", &text));
    EXPECT_EQ(text, "old");
}

TEST_F(HistoryStore, LoadsWithoutGapsAndOnlyIntoAnEmptyList) {
    m_store.Write("FindReplaceDlg/History/Findtext0", "first");
    m_store.Write("FindReplaceDlg/History/Findtext3", "fourth");
    m_store.Write("FindReplaceDlg/History/Findtext10", "beyond");

    TextHistory history(kPrefix);
    history.Load(m_store);
    EXPECT_EQ(history.Entries(), textsOf({"first", "fourth"}));

    TextHistory used = historyOf({"typed"});
    used.Load(m_store);
    EXPECT_EQ(used.Entries(), textsOf({"typed"}));
}

TEST_F(HistoryStore, TextsComeBackAsTheyWereTyped) {
    // Search texts are not paths: a "$" or a "%" must not be taken for an environment variable.
    const TextHistory typed = historyOf({"C:\\temp", "100%", "$HOME", "${PATH}x"});
    typed.Store(m_store);
    TextHistory loaded(kPrefix);
    loaded.Load(m_store);
    EXPECT_EQ(loaded.Entries(), typed.Entries());
}
