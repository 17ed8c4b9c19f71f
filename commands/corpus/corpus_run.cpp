// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/corpus/corpus_run.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <map>
#include <mutex>
#include <new>
#include <thread>

#include "score/read_score.h"

namespace {

// How long the calling thread waits for the next file before it tells `progress` anyway: often
// enough for a progress dialog to answer its Cancel button at once.
constexpr std::chrono::milliseconds kProgressPause(100);

// How many files may be read beyond the one being waited for, per thread: enough that no thread
// idles behind one long file for long, few enough that memory stays that of a few files.
constexpr std::size_t kFilesAheadPerJob = 2;

// The reader names the file before its problem; the corpus lists them apart.
std::string problemOf(const std::string& path, const std::string& message) {
    // Strips the prefix only when the message starts with exactly "path: ": for "a.mid", "a.mid:
    // bad header" gives "bad header", any other message stays whole.
    const std::string prefix = path + ": ";
    return message.compare(0, prefix.size(), prefix) == 0 ? message.substr(prefix.size()) : message;
}

unsigned jobsFor(const CorpusOptions& options, std::size_t files) {
    // Zero asks for hardware_concurrency, which can itself be 0, hence the floor of 1; the count
    // is then capped by the files, so 8 threads for 3 files give 3.
    unsigned jobs = options.jobs != 0 ? options.jobs : std::thread::hardware_concurrency();
    jobs = std::max(jobs, 1u);
    return static_cast<unsigned>(std::min<std::size_t>(jobs, std::max<std::size_t>(files, 1)));
}

// What the threads and the calling thread share.
class Pool {
public:
    // Threads start here and work at once; files_ and options_ are references, so the caller's
    // vectors must outlive the pool, as they do in runCorpus.
    Pool(const std::vector<std::string>& files, const CorpusOptions& options, unsigned jobs)
        : files_(files), options_(options), ahead_(jobs * kFilesAheadPerJob) {
        for (unsigned i = 0; i < jobs; ++i)
            threads_.emplace_back([this] { work(); });
    }
    // Also when `take` or `progress` throws: no thread outlives the run.
    ~Pool() {
        {
            // Set under the lock so a worker waiting on startable_ sees it; a worker already
            // reading a file finishes it before it checks again.
            const std::lock_guard<std::mutex> lock(mutex_);
            stopped_ = true;
        }
        startable_.notify_all();
        for (std::thread& thread : threads_)
            thread.join();
    }
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    // The next file's result, or nothing when it is not ready within the pause.
    bool next(CorpusFile& out) {
        std::unique_lock<std::mutex> lock(mutex_);
        // Waits only for the file numbered taken_, so results come out in file order even when
        // later files finish first.
        if (!ready_.wait_for(lock, kProgressPause, [this] { return finished_.count(taken_); }))
            return false;
        auto found = finished_.find(taken_);
        out = std::move(found->second);
        finished_.erase(found);
        ++taken_;
        lock.unlock();
        // Taking a file lifts the read-ahead limit by one, which may free a worker waiting in
        // work().
        startable_.notify_all();
        return true;
    }

private:
    void work() {
        for (;;) {
            std::size_t index = 0;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                startable_.wait(lock, [this] {
                    // A worker may start a file only while started_ < taken_ + ahead_: with 2
                    // jobs, ahead_ is 4, so files 0 to 3 may start and the fifth waits until file
                    // 0 is taken.
                    return stopped_ || started_ >= files_.size() || started_ < taken_ + ahead_;
                });
                if (stopped_ || started_ >= files_.size())
                    return;
                index = started_++;
            }
            // The reading runs outside the lock so the workers overlap.
            CorpusFile result = analyseCorpusFile(files_[index], options_);
            {
                const std::lock_guard<std::mutex> lock(mutex_);
                finished_.emplace(index, std::move(result));
            }
            // notify_one: only the calling thread waits on ready_.
            ready_.notify_one();
        }
    }

    const std::vector<std::string>& files_;
    const CorpusOptions& options_;
    const std::size_t ahead_;
    std::mutex mutex_;
    std::condition_variable startable_;
    std::condition_variable ready_;
    std::size_t started_ = 0;
    std::size_t taken_ = 0;
    bool stopped_ = false;
    // Results finished but not yet taken, by file index.
    std::map<std::size_t, CorpusFile> finished_;
    std::vector<std::thread> threads_;
};

}  // namespace

// Errors end as the result's problem rather than an exception; a score with no segments gets
// options.silentScore and no title.
CorpusFile analyseCorpusFile(const std::string& path, const CorpusOptions& options) {
    CorpusFile result;
    result.file = path;
    try {
        const Score score = readScore(path, options.reading);
        const std::vector<Segment> segments = segmentScore(score, options.by);
        if (segments.empty()) {
            result.problem = options.silentScore;
            return result;
        }
        result.title = score.title;
        result.composer = score.composer;
        result.segments = segments.size();
        // One counter per set class of the table, indexed by setClass->index.
        std::vector<std::size_t> counts(setClasses().size());
        if (options.keepSegments)
            result.segmentList.reserve(segments.size());
        for (const Segment& segment : segments) {
            const SetClass* setClass = setClassOf(segment.pitchClasses);
            ++counts[setClass->index];
            if (options.keepSegments) {
                result.segmentList.push_back(
                    {segment.measure, segment.offset, segment.pitchClasses, setClass});
            }
        }
        // Only classes that occur, in table order, so each appears once per file.
        for (std::size_t i = 0; i < counts.size(); ++i) {
            if (counts[i] != 0)
                result.classes.emplace_back(&setClasses()[i], counts[i]);
        }
    } catch (const std::bad_alloc&) {
        // Reset so a partly filled title or count is not reported with the problem.
        result = CorpusFile();
        result.file = path;
        result.problem = "not enough memory to read it";
    } catch (const std::exception& error) {
        result = CorpusFile();
        result.file = path;
        result.problem = problemOf(path, error.what());
    }
    return result;
}

std::size_t runCorpus(const std::vector<std::string>& files, const CorpusOptions& options,
                      const std::function<void(CorpusFile&&)>& take,
                      const ProgressWatch& progress) {
    // Progress is asked once before any thread starts; a refusal, or an empty list, returns 0.
    if (!keepGoing(progress, 0, files.size()) || files.empty())
        return 0;
    Pool pool(files, options, jobsFor(options, files.size()));
    std::size_t taken = 0;
    while (taken < files.size()) {
        CorpusFile result;
        // next() gives nothing after the pause, and progress is still asked, so a Cancel is
        // answered while a long file is read.
        if (pool.next(result)) {
            take(std::move(result));
            ++taken;
        }
        // Breaking destroys the pool, which stops and joins the workers; files they were reading
        // are finished and dropped.
        if (!keepGoing(progress, taken, files.size()))
            break;
    }
    return taken;
}

// Both vectors span the whole set class table.
CorpusTotals::CorpusTotals() : counts_(setClasses().size()), files_(setClasses().size()) {}

void CorpusTotals::add(const CorpusFile& file) {
    segments_ += file.segments;
    for (const auto& [setClass, count] : file.classes) {
        counts_[setClass->index] += count;
        // Each class appears once in file.classes, so files_ counts the files it occurs in.
        ++files_[setClass->index];
    }
}

std::vector<SetClassFrequency> CorpusTotals::frequencies() const {
    std::vector<SetClassFrequency> out;
    for (std::size_t i = 0; i < counts_.size(); ++i) {
        if (counts_[i] == 0)
            continue;
        // Counts come from segments, so segments_ is above 0 here; 30 of 120 segments gives a
        // share of 0.25.
        out.push_back({setClasses()[i].name, counts_[i],
                       static_cast<double>(counts_[i]) / static_cast<double>(segments_),
                       files_[i]});
    }
    // Stable, so equal counts keep the set class table's order.
    std::stable_sort(
        out.begin(), out.end(),
        [](const SetClassFrequency& a, const SetClassFrequency& b) { return a.count > b.count; });
    return out;
}
