// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings_store.h"

#include <sys/stat.h>

#include <wx/file.h>
#include <wx/fileconf.h>
#include <wx/intl.h>
#include <wx/mstream.h>
#include <wx/sstream.h>

#include <memory>
#include <string>

#include "settings/app_info.h"
#include "settings/settings_place.h"

namespace {

// The program writes a few kilobytes (most of it the docking layout); a store many times that
// size was not written by it, and reading it would cost the start-up seconds.
constexpr off_t kLargestStore = 1 << 20;

// The user's file must be named as well: with the global file alone, the toolkit's file-based
// store would read the system-wide values and never write anything.
constexpr long kStyle = wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_GLOBAL_FILE;

// What tells whether the file changed since it was read or written.
struct FileStamp {
    bool exists = false;
    bool regular = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified = {0, 0};

    bool operator==(const FileStamp& other) const {
        return exists == other.exists && regular == other.regular && device == other.device &&
               inode == other.inode && size == other.size &&
               modified.tv_sec == other.modified.tv_sec &&
               modified.tv_nsec == other.modified.tv_nsec;
    }
    bool operator!=(const FileStamp& other) const { return !(*this == other); }
};

FileStamp StampOf(const wxString& path) {
    FileStamp stamp;
    struct stat info;
    if (::stat(path.fn_str(), &info) != 0)
        return stamp;
    stamp.exists = true;
    stamp.regular = S_ISREG(info.st_mode);
    stamp.device = info.st_dev;
    stamp.inode = info.st_ino;
    // A folder's time and size change with what is put in it, which does not concern us.
    if (stamp.regular) {
        stamp.size = info.st_size;
        stamp.modified = info.st_mtim;
    }
    return stamp;
}

// What tells whether the store changed on disk: its file, and while there is none, the file at
// the earlier place, which would be carried over.
struct Seen {
    FileStamp current;
    FileStamp earlier;

    bool operator!=(const Seen& other) const {
        return current != other.current || earlier != other.earlier;
    }
};

Seen Look(const wxString& path, const wxString& earlierPath) {
    Seen seen;
    seen.current = StampOf(path);
    if (!seen.current.exists)
        seen.earlier = StampOf(earlierPath);
    return seen;
}

// Counts what the toolkit would have shown the user while reading the file.
class ProblemCount : public wxLog {
public:
    int problems = 0;

protected:
    void DoLogRecord(wxLogLevel level, const wxString&, const wxLogRecordInfo&) override {
        if (level <= wxLOG_Warning)
            ++problems;
    }
};

struct Store {
    wxString appName;
    wxString path;
    wxString earlierPath;
    Seen seen;
    std::unique_ptr<wxFileConfig> config;
    // False for a file that is left alone, and for an earlier store that could not be carried
    // over and is read where it is: nothing is ever written to either.
    bool writable = false;
    // Uses in progress: the store is not read again under one of them, which holds it.
    int users = 0;
    // The earlier store could not be read and a fresh one was started: the Messages list says
    // so once.
    bool noticeDue = false;
};

Store& TheStore() {
    static Store store;
    return store;
}

// Whether the file, if any, could be a store the program wrote.
bool LooksWritten(const FileStamp& stamp) {
    return !stamp.exists || (stamp.regular && stamp.size <= kLargestStore);
}

// The store `read` makes, when the toolkit made it without a complaint.
template <typename Read>
std::unique_ptr<wxFileConfig> WithoutComplaint(Read read) {
    ProblemCount problems;
    wxLog* const previous = wxLog::SetActiveTarget(&problems);
    const bool wasLogging = wxLog::EnableLogging(true);
    std::unique_ptr<wxFileConfig> config = read();
    wxLog::EnableLogging(wasLogging);
    wxLog::SetActiveTarget(previous);
    // Deleted or kept, it writes only when told to.
    config->DisableAutoSave();
    if (problems.problems > 0)
        return nullptr;
    return config;
}

// Reads the file when it looks like a store the program wrote, and keeps it when the toolkit
// read it without a complaint.
std::unique_ptr<wxFileConfig> ReadCleanly(const wxString& appName, const wxString& path,
                                          const FileStamp& stamp) {
    if (!LooksWritten(stamp))
        return nullptr;
    return WithoutComplaint([&] {
        return std::make_unique<wxFileConfig>(appName, wxEmptyString, path, wxEmptyString, kStyle);
    });
}

// The whole file, when it can be read.
bool ReadBytes(const wxString& path, std::string& bytes) {
    wxFile file;
    if (!file.Open(path))
        return false;
    const wxFileOffset length = file.Length();
    if (length < 0)
        return false;
    bytes.resize(static_cast<size_t>(length));
    return file.Read(bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
}

// Writes the copy under a temporary name and renames it, so that an interrupted copy never
// stands in the store's place.
bool WriteCopy(const wxString& path, const std::string& bytes) {
    if (!MakeSettingsFolder(path))
        return false;
    wxTempFile copy;
    return copy.Open(path) && copy.Write(bytes.data(), bytes.size()) && copy.Commit();
}

// The store at the earlier place, copied to the new one as it is and read from there; the
// earlier file stays as it was, a fall-back should anything go wrong with the copy. A store
// that cannot be copied is read where it is for the run and nothing is written; one that
// cannot be read cleanly is left alone, as it would be at the new place.
void CarryOver(Store& store) {
    std::string bytes;
    std::unique_ptr<wxFileConfig> earlier;
    if (LooksWritten(store.seen.earlier) && ReadBytes(store.earlierPath, bytes)) {
        earlier = WithoutComplaint([&] {
            wxMemoryInputStream in(bytes.data(), bytes.size());
            return std::make_unique<wxFileConfig>(in);
        });
    }
    if (!earlier) {
        // Left as it is, but no reason to run on the defaults without ever saving at every
        // start: a fresh store begins at the new place, and the user hears of it once.
        store.config = std::make_unique<wxFileConfig>(store.appName, wxEmptyString, store.path,
                                                      wxEmptyString, kStyle);
        store.config->DisableAutoSave();
        store.writable = true;
        store.noticeDue = true;
        return;
    }
    if (WriteCopy(store.path, bytes)) {
        store.seen = Look(store.path, store.earlierPath);
        store.config = ReadCleanly(store.appName, store.path, store.seen.current);
        store.writable = store.config != nullptr;
    }
    if (!store.config)
        store.config = std::move(earlier);
}

void Load(Store& store, const wxString& appName, const wxString& path,
          const wxString& earlierPath) {
    store.appName = appName;
    store.path = path;
    store.earlierPath = earlierPath;
    store.seen = Look(path, earlierPath);
    store.config = nullptr;
    store.writable = false;
    if (store.seen.current.exists || !store.seen.earlier.exists) {
        store.config = ReadCleanly(appName, path, store.seen.current);
        store.writable = store.config != nullptr;
    } else {
        CarryOver(store);
    }
    if (!store.config) {
        // The defaults, held in memory only.
        wxStringInputStream nothing(wxEmptyString);
        store.config = std::make_unique<wxFileConfig>(nothing);
    }
    // Stored values come back as they were written: a "$" or "%" in them is text, not a
    // variable of the environment.
    store.config->SetExpandEnvVars(false);
}

Store& CurrentStore() {
    Store& store = TheStore();
    const wxString appName = g_appname ? *g_appname : wxString(APP_NAME);
    const wxString path = SettingsFilePath(appName);
    const wxString earlierPath = EarlierSettingsFilePath(appName);
    if (store.users == 0 &&
        (!store.config || appName != store.appName || path != store.path ||
         earlierPath != store.earlierPath || Look(path, earlierPath) != store.seen))
        Load(store, appName, path, earlierPath);
    ++store.users;
    return store;
}

}  // namespace

SettingsAccess::SettingsAccess() : m_config(CurrentStore().config.get()) {}

SettingsAccess::~SettingsAccess() {
    Store& store = TheStore();
    if (--store.users > 0 || !store.writable)
        return;
    // The folder is made only when there is something to write. A file that cannot be written
    // (no home folder) keeps the values in memory for the run.
    if (store.config->Flush() || (MakeSettingsFolder(store.path) && store.config->Flush()))
        store.seen = Look(store.path, store.earlierPath);
}

SettingsAccess OpenSettings() {
    return SettingsAccess();
}

wxString TakeSettingsNotice() {
    // The store is read with the first use; this may be it.
    const SettingsAccess settings;
    Store& store = TheStore();
    if (!store.noticeDue)
        return wxEmptyString;
    store.noticeDue = false;
    return wxString::Format(_("The earlier settings in %s could not be read: the defaults stand, "
                              "and the settings are kept in %s from now on"),
                            store.earlierPath, store.path);
}
