// SPDX-License-Identifier: GPL-3.0-or-later
#include "score/compressed_musicxml_reader.h"

#include <zip.h>
#include <pugixml.hpp>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "score/musicxml_reader.h"
#include "score/musicxml_readings.h"
#include "score/score_problem.h"
#include "score/score_text.h"

namespace {

const char kContainer[] = "META-INF/container.xml";

struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
    void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;
using Entry = std::unique_ptr<zip_file_t, EntryCloser>;

Archive openArchive(const std::string& bytes) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    if (!archive) {
        const std::string why = zip_error_strerror(&error);
        zip_error_fini(&error);
        // The archive owns its source only once it is open.
        if (source)
            zip_source_free(source);
        throw ScoreProblem("not readable as a compressed MusicXML file (" + why + ")");
    }
    zip_error_fini(&error);
    return Archive(archive);
}

// Reads the entry at `index` whole into `text`; `name` names it in errors.
void readEntryAt(zip_t* archive, zip_uint64_t index, const std::string& name, std::string& text) {
    const std::string shown = clipped(asUtf8(oneLine(name)));
    const Entry entry(zip_fopen_index(archive, index, 0));
    if (!entry)
        throw ScoreProblem(shown + " cannot be unpacked (" + zip_strerror(archive) + ")");
    text.clear();
    char buffer[65536];
    for (;;) {
        const zip_int64_t got = zip_fread(entry.get(), buffer, sizeof buffer);
        if (got < 0)
            throw ScoreProblem(shown + " cannot be unpacked (" + zip_file_strerror(entry.get()) +
                               ")");
        if (got == 0)
            return;
        // The size an archive states for an entry is not to be trusted, only what unpacks.
        if (text.size() + static_cast<std::size_t>(got) > kMaxScoreBytes)
            throw ScoreProblem(shown + " unpacks to more than 64 MB");
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

// Reads the named entry whole into `text`; false when the archive has no such entry.
bool readEntry(zip_t* archive, const std::string& name, std::string& text) {
    const zip_int64_t index = zip_name_locate(archive, name.c_str(), 0);
    if (index < 0)
        return false;
    readEntryAt(archive, static_cast<zip_uint64_t>(index), name, text);
    return true;
}

std::string rootFile(const std::string& containerText) {
    pugi::xml_document container;
    const pugi::xml_parse_result parsed =
        container.load_buffer(containerText.data(), containerText.size());
    if (!parsed)
        throw ScoreProblem(std::string(kContainer) + " is not readable as XML (" +
                           parsed.description() + ")");
    // Besides the score, an archive may hold other renderings (a PDF) as further root files.
    for (pugi::xml_node file :
         container.child("container").child("rootfiles").children("rootfile")) {
        const std::string type = file.attribute("media-type").value();
        const std::string path = file.attribute("full-path").value();
        if (!path.empty() && (type.empty() || type == "application/vnd.recordare.musicxml+xml"))
            return path;
    }
    throw ScoreProblem(std::string(kContainer) + " names no MusicXML score");
}

// The score's entry in the archive, as its container names it, and that name.
std::pair<zip_uint64_t, std::string> scoreEntry(zip_t* archive) {
    std::string text;
    if (!readEntry(archive, kContainer, text))
        throw ScoreProblem(std::string("a compressed MusicXML file needs ") + kContainer +
                           ", and this archive has none");
    const std::string path = rootFile(text);
    zip_int64_t index = zip_name_locate(archive, path.c_str(), 0);
    if (index < 0) {
        // Paths are relative to the archive's root; a leading "./" or "/" means the same place.
        std::string bare = path;
        while (bare.rfind("./", 0) == 0 || bare.rfind('/', 0) == 0)
            bare.erase(0, bare[0] == '/' ? 1 : 2);
        if (bare != path)
            index = zip_name_locate(archive, bare.c_str(), 0);
        if (index < 0)
            throw ScoreProblem(std::string(kContainer) + " names the score " +
                               clipped(asUtf8(oneLine(path))) + ", which is not in the archive");
        return {static_cast<zip_uint64_t>(index), bare};
    }
    return {static_cast<zip_uint64_t>(index), path};
}

std::string scoreText(const std::string& bytes) {
    const Archive archive = openArchive(bytes);
    const auto [index, name] = scoreEntry(archive.get());
    std::string text;
    readEntryAt(archive.get(), index, name, text);
    return text;
}

// The score's measures read as it unpacks, so that the unpacked text is never held whole; nothing
// for an archive or a score the reading by measure leaves to the whole text.
std::optional<MeasuresRead> measuresAsUnpacked(const std::string& bytes,
                                               const ScoreReading& reading) {
    try {
        const Archive archive = openArchive(bytes);
        const zip_uint64_t index = scoreEntry(archive.get()).first;
        const Entry entry(zip_fopen_index(archive.get(), index, 0));
        if (!entry)
            return std::nullopt;
        std::size_t unpacked = 0;
        return readMeasures(
            [&entry, &unpacked](std::string& text) {
                char buffer[65536];
                const zip_int64_t got = zip_fread(entry.get(), buffer, sizeof buffer);
                if (got < 0)
                    throw NotPlainXml();
                unpacked += static_cast<std::size_t>(got);
                if (unpacked > kMaxScoreBytes)
                    throw NotPlainXml();
                text.append(buffer, static_cast<std::size_t>(got));
                return got > 0;
            },
            reading);
    } catch (const std::runtime_error&) {
        // Whatever is wrong with the archive, or libzip itself missing where the command line
        // loads it on demand: the reading of the whole text says it.
        return std::nullopt;
    }
}

}  // namespace

std::string compressedMusicXmlText(const std::string& bytes, const std::string& name) {
    return readNamed(name, [&bytes] {
        try {
            return scoreText(bytes);
        } catch (const ScoreProblem&) {
            throw;
        } catch (const std::runtime_error& error) {
            // libzip itself missing, where the command line loads it on demand: still this
            // file's line.
            throw ScoreProblem(error.what());
        }
    });
}

Score readCompressedMusicXml(const std::string& bytes, const std::string& name,
                             const ScoreReading& reading) {
    if (std::optional<MeasuresRead> read = measuresAsUnpacked(bytes, reading)) {
        return readNamed(name, [&read] { return placeNotes(*read); });
    }
    return readMusicXml(compressedMusicXmlText(bytes, name), name, reading);
}
