#include "settings/settings_store.h"

#include <sys/stat.h>

#include <wx/fileconf.h>
#include <wx/sstream.h>

#include <memory>

#include "settings/app_info.h"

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
    FileStamp stamp;
    std::unique_ptr<wxFileConfig> config;
    // False for a file that is left alone: nothing is ever written to it.
    bool writable = false;
    // Uses in progress: the store is not read again under one of them, which holds it.
    int users = 0;
};

Store& TheStore() {
    static Store store;
    return store;
}

// Reads the file when it looks like a store the program wrote, and keeps it when the toolkit
// read it without a complaint.
std::unique_ptr<wxFileConfig> ReadCleanly(const wxString& appName, const FileStamp& stamp) {
    if (stamp.exists && (!stamp.regular || stamp.size > kLargestStore))
        return nullptr;
    ProblemCount problems;
    wxLog* const previous = wxLog::SetActiveTarget(&problems);
    const bool wasLogging = wxLog::EnableLogging(true);
    auto config = std::make_unique<wxFileConfig>(appName, wxEmptyString, wxEmptyString,
                                                 wxEmptyString, kStyle);
    wxLog::EnableLogging(wasLogging);
    wxLog::SetActiveTarget(previous);
    // Deleted or kept, it writes only when told to.
    config->DisableAutoSave();
    if (problems.problems > 0)
        return nullptr;
    return config;
}

void Load(Store& store, const wxString& appName, const wxString& path) {
    store.appName = appName;
    store.path = path;
    store.stamp = StampOf(path);
    store.config = ReadCleanly(appName, store.stamp);
    store.writable = store.config != nullptr;
    if (!store.writable) {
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
    const wxString path = wxFileConfig::GetLocalFileName(appName, kStyle);
    if (store.users == 0 && (!store.config || appName != store.appName || path != store.path ||
                             StampOf(path) != store.stamp))
        Load(store, appName, path);
    ++store.users;
    return store;
}

}  // namespace

SettingsAccess::SettingsAccess() : m_config(CurrentStore().config.get()) {}

SettingsAccess::~SettingsAccess() {
    Store& store = TheStore();
    if (--store.users > 0 || !store.writable)
        return;
    // A file that cannot be written (no home folder) keeps the values in memory for the run.
    if (store.config->Flush())
        store.stamp = StampOf(store.path);
}

SettingsAccess OpenSettings() {
    return SettingsAccess();
}
