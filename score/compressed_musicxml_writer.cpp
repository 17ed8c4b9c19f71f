// SPDX-License-Identifier: GPL-3.0-or-later
#include "score/compressed_musicxml_writer.h"

#include <zip.h>

#include <memory>

#include "score/score_problem.h"

namespace {

// The container below names this same path as the score, so the two must be changed together.
const char kScoreEntry[] = "score.musicxml";

// The media type matches the one a reader looks for among the root files, so the score is found as
// the archive's MusicXML root file.
const char kContainer[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<container>\n"
    "  <rootfiles>\n"
    "    <rootfile full-path=\"score.musicxml\" "
    "media-type=\"application/vnd.recordare.musicxml+xml\"/>\n"
    "  </rootfiles>\n"
    "</container>\n";

// A reader recognises the kind of archive from this entry, stored first and uncompressed.
const char kMimeType[] = "application/vnd.recordare.musicxml";

// Releases one reference to a source; after zip_source_keep the buffer has two, one for this
// holder and one for the archive.
struct SourceFreer {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};
using Source = std::unique_ptr<zip_source_t, SourceFreer>;

[[noreturn]] void cannotPack(const std::string& why) {
    throw ScoreProblem("the compressed score cannot be made (" + why + ")");
}

// Adds `contents` under `name` and sets its compression method; `store` leaves it uncompressed.
// The source reads straight from `contents` (freep 0), so the caller keeps those strings alive
// until zip_close has written the archive.
void addEntry(zip_t* archive, const char* name, const std::string& contents, bool store) {
    zip_source_t* source = zip_source_buffer(archive, contents.data(), contents.size(), 0);
    if (!source)
        cannotPack(zip_strerror(archive));
    const zip_int64_t index = zip_file_add(archive, name, source, ZIP_FL_ENC_UTF_8);
    // A source that zip_file_add refused is still the caller's to free.
    if (index < 0) {
        zip_source_free(source);
        cannotPack(zip_strerror(archive));
    }
    const zip_int32_t method = store ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
    if (zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), method, 0) != 0)
        cannotPack(zip_strerror(archive));
}

// The archive is made in a buffer of libzip's, then copied out once it is closed.
std::string bytesOf(zip_source_t* buffer) {
    // The size is taken first so that one read can fill a string of exactly that length.
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_stat(buffer, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        cannotPack(zip_error_strerror(zip_source_error(buffer)));
    if (zip_source_open(buffer) != 0)
        cannotPack(zip_error_strerror(zip_source_error(buffer)));
    std::string bytes(static_cast<std::size_t>(stat.size), '\0');
    const zip_int64_t got = zip_source_read(buffer, bytes.data(), bytes.size());
    zip_source_close(buffer);
    // A short read means the bytes in hand are not the whole archive, so they are refused rather
    // than returned.
    if (got < 0 || static_cast<zip_uint64_t>(got) != stat.size)
        cannotPack("the packed archive cannot be read back");
    return bytes;
}

}  // namespace

// The container and mimetype texts are held as strings here because addEntry's sources point into
// them until zip_close.
std::string compressedMusicXml(const std::string& score) {
    const std::string container = kContainer;
    const std::string mimeType = kMimeType;
    zip_error_t error;
    zip_error_init(&error);
    // The buffer starts empty and is filled by the archive as it is written.
    const Source buffer(zip_source_buffer_create(nullptr, 0, 0, &error));
    if (!buffer) {
        const std::string why = zip_error_strerror(&error);
        zip_error_fini(&error);
        cannotPack(why);
    }
    // Closing the archive would free its source; the bytes are read from it afterwards.
    zip_source_keep(buffer.get());
    // ZIP_TRUNCATE starts an empty archive in the buffer.
    zip_t* archive = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &error);
    if (!archive) {
        const std::string why = zip_error_strerror(&error);
        zip_error_fini(&error);
        zip_source_free(buffer.get());  // the reference the archive would have taken
        cannotPack(why);
    }
    zip_error_fini(&error);
    try {
        // The mimetype entry goes in first, stored, as a reader expects; the other two are
        // deflated.
        addEntry(archive, "mimetype", mimeType, true);
        addEntry(archive, "META-INF/container.xml", container, false);
        addEntry(archive, kScoreEntry, score, false);
    } catch (...) {
        zip_discard(archive);
        throw;
    }
    // zip_close writes everything into the buffer; when it fails the archive is still open and
    // must be discarded.
    if (zip_close(archive) != 0) {
        const std::string why = zip_strerror(archive);
        zip_discard(archive);
        cannotPack(why);
    }
    return bytesOf(buffer.get());
}
