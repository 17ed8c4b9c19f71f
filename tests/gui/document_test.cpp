// SPDX-License-Identifier: GPL-3.0-or-later
// The report pane as a document: saving, the enabling of Save and Save as, failed saves and
// the save question of Close.
#include <sys/resource.h>
#include <sys/stat.h>

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/gui/expect_file_dialog.h"
#include "tests/gui/report_frame_fixture.h"

namespace {

// Drives the report frame's Save, Save as and Close commands through ReportFrameTest, answers each
// modal dialog with wxTEST_DIALOG, and then checks the file on disk, the pane's m_fileName and its
// Modified flag. SetUp gives each test a fresh folder from mkdtemp, and PathOf builds names inside
// it, so HasFiles and the file count see only what the command under test wrote. Failed saves are
// caused by paths that cannot take a file and by a file size limit. Each failed save must show the
// exact text kSaveFailed, and the report must stay modified.
const char* const kSaveFailed = "Error: document could not be saved";

// Reads the whole file as raw bytes through its UTF-8 path; a file that cannot be opened gives an
// empty string, because the stream buffer yields nothing.
std::string FileText(const wxString& path) {
    std::ifstream in(path.utf8_string(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A folder of its own for the files a test writes; removed with the test.
class DocumentTest : public ReportFrameTest {
protected:
    void SetUp() override {
        ReportFrameTest::SetUp();
        // mkdtemp rewrites the trailing XXXXXX in place, so the template must sit in a writable
        // std::string, and the folder name is read back from that same string after the call.
        std::string tmpl = (wxFileName::GetTempDir() + "/tonfeld-doc-XXXXXX").utf8_string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir = wxString::FromUTF8(tmpl);
    }
    void TearDown() override {
        // The recursive removal also takes any files that the failure cases were expected not to
        // write.
        wxFileName::Rmdir(dir, wxPATH_RMDIR_RECURSIVE);
        ReportFrameTest::TearDown();
    }

    wxString PathOf(const char* name) const { return dir + "/" + name; }

    wxString dir;
};

TEST_F(DocumentTest, SaveIsEnabledOnlyForANamedModifiedReport) {
    // With nothing in the pane Save is off, while Save as is on from the start.
    EXPECT_FALSE(Enabled(wxID_SAVE));
    EXPECT_TRUE(Enabled(wxID_SAVEAS));

    AppendReport("first report\n");
    EXPECT_FALSE(Enabled(wxID_SAVE)) << "an unnamed report is saved with Save as";
    EXPECT_TRUE(Enabled(wxID_SAVEAS));

    const wxString path = PathOf("report.txt");
    // Save as on an unnamed report asks for a path, writes the text there and adopts the path as
    // m_fileName.
    wxTEST_DIALOG(Command(wxID_SAVEAS), ExpectFileDialog(path));
    EXPECT_EQ(FileText(path), "first report\n");
    EXPECT_EQ(edit->m_fileName, path);
    EXPECT_FALSE(edit->Modified());
    EXPECT_FALSE(Enabled(wxID_SAVE));
    EXPECT_TRUE(Enabled(wxID_SAVEAS));

    AppendReport("second report\n");
    EXPECT_TRUE(Enabled(wxID_SAVE));
    // A named, modified report saves without a dialog and writes the whole text, not only the
    // appended part.
    Command(wxID_SAVE);
    EXPECT_EQ(FileText(path), "first report\nsecond report\n");
    EXPECT_FALSE(edit->Modified());

    // Save with nothing modified only shows a message, and the file keeps its bytes.
    wxTEST_DIALOG(Command(wxID_SAVE), ExpectMessage("There is nothing to save!", "Save file"));
    EXPECT_EQ(FileText(path), "first report\nsecond report\n");
}

TEST_F(DocumentTest, SaveAsCancelledChangesNothing) {
    AppendReport("report\n");
    // The cancel answer returns before any path is set, so nothing is named, written or marked
    // saved.
    wxTEST_DIALOG(Command(wxID_SAVEAS), ExpectFileDialog("", wxID_CANCEL));
    EXPECT_TRUE(edit->m_fileName.empty());
    EXPECT_TRUE(edit->Modified());
    EXPECT_FALSE(wxDir(dir).HasFiles());
}

TEST_F(DocumentTest, AFailedSaveAsSaysSoAndKeepsTheReportModified) {
    AppendReport("report\n");
    // Even root cannot write a byte to it.
    wxTEST_DIALOG(Command(wxID_SAVEAS), ExpectFileDialog("/dev/full"),
                  ExpectMessage(kSaveFailed, "Save file"));
    EXPECT_TRUE(edit->Modified());
}

TEST_F(DocumentTest, AFailedSaveSaysSoAndKeepsTheReportModified) {
    // Places even root cannot write a file to: a folder that went away, a folder, a full device.
    const wxString places[] = {PathOf("missing/report.txt"), dir, "/dev/full"};
    AppendReport("report\n");
    for (const wxString& place : places) {
        SCOPED_TRACE(place.utf8_string());
        // Setting m_fileName directly makes Save write at once, with no file dialog.
        edit->m_fileName = place;
        wxTEST_DIALOG(Command(wxID_SAVE), ExpectMessage(kSaveFailed, "Save file"));
        EXPECT_TRUE(edit->Modified());
        EXPECT_EQ(edit->m_fileName, place);
    }
    EXPECT_FALSE(wxDir(dir).HasFiles());
}

TEST_F(DocumentTest, AFailedWriteLeavesTheOldFileWhole) {
    const wxString path = PathOf("report.txt");
    std::ofstream(path.utf8_string()) << "old report\n";
    edit->m_fileName = path;
    AppendReport(wxString('x', 64 * 1024));

    // A file size limit fails the write half-way, as a full disk would.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 4096;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    wxTEST_DIALOG(Command(wxID_SAVE), ExpectMessage(kSaveFailed, "Save file"));
    // The limit and the handler are restored right after the command, so the later checks and
    // tests write normally.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_TRUE(edit->Modified());
    // The old bytes are still whole, so the new text must not have gone into this file before the
    // write succeeded.
    EXPECT_EQ(FileText(path), "old report\n");
    wxArrayString files;
    wxDir::GetAllFiles(dir, &files);
    EXPECT_EQ(files.size(), 1u) << "no temporary file is left behind";
}

TEST_F(DocumentTest, SavingReplacesAnExistingFileAndKeepsItsPermissions) {
    const wxString path = PathOf("report.txt");
    // The old text is longer than the new one, so leftover old bytes at the end would show in the
    // comparison.
    std::ofstream(path.utf8_string()) << "a much longer old report that is replaced\n";
    ASSERT_EQ(chmod(path.utf8_str(), 0640), 0);
    AppendReport("new report\n");
    wxTEST_DIALOG(Command(wxID_SAVEAS), ExpectFileDialog(path));
    EXPECT_EQ(FileText(path), "new report\n");
    struct stat st {};
    ASSERT_EQ(stat(path.utf8_str(), &st), 0);
    // Masking with 0777 compares only the permission bits, not the file type bits.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(DocumentTest, CloseAnsweredYesSavesThenEmptiesTheReport) {
    const wxString path = PathOf("report.txt");
    AppendReport("unsaved report\n");
    // Answering Yes on an unnamed report leads on to the Save as dialog; after the save the pane
    // is emptied, unnamed and unmodified.
    wxTEST_DIALOG(Command(wxID_CLOSE),
                  ExpectMessage("Document is not saved, save before closing?", "Close", wxID_YES),
                  ExpectFileDialog(path));
    EXPECT_EQ(FileText(path), "unsaved report\n");
    EXPECT_EQ(edit->GetTextLength(), 0);
    EXPECT_TRUE(edit->m_fileName.empty());
    EXPECT_FALSE(edit->Modified());
}

TEST_F(DocumentTest, CloseAnsweredYesKeepsTheReportWhenSavingFails) {
    AppendReport("unsaved report\n");
    edit->m_fileName = PathOf("missing/report.txt");
    wxTEST_DIALOG(Command(wxID_CLOSE),
                  ExpectMessage("Document is not saved, save before closing?", "Close", wxID_YES),
                  ExpectMessage(kSaveFailed, "Close abort"));
    EXPECT_EQ(edit->GetText(), "unsaved report\n");
    EXPECT_TRUE(edit->Modified());
}

TEST_F(DocumentTest, CloseAnsweredCancelChangesNothing) {
    const wxString path = PathOf("report.txt");
    AppendReport("saved report\n");
    wxTEST_DIALOG(Command(wxID_SAVEAS), ExpectFileDialog(path));
    AppendReport("more\n");
    // Cancel leaves the pane's text, its name, its modified flag and the saved file exactly as
    // they were.
    wxTEST_DIALOG(Command(wxID_CLOSE), ExpectMessage("Document is not saved, save before closing?",
                                                     "Close", wxID_CANCEL));
    EXPECT_EQ(edit->GetText(), "saved report\nmore\n");
    EXPECT_EQ(edit->m_fileName, path);
    EXPECT_TRUE(edit->Modified());
    EXPECT_EQ(FileText(path), "saved report\n");
}

}  // namespace
