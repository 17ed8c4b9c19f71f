// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/zip_archive.h"

#include <zip.h>

#include <memory>
#include <stdexcept>

namespace {

// Deleter that hands a source back to libzip when its unique_ptr goes.
struct SourceFree {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};
// zip_discard closes the archive without writing, so an early throw leaves nothing half written.
struct ArchiveDiscard {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};

}  // namespace

std::string zipArchive(const std::vector<std::pair<std::string, std::string>>& entries) {
    // The buffer outlives the archive: zip_close writes the archive into it.
    std::unique_ptr<zip_source_t, SourceFree> buffer(
        zip_source_buffer_create(nullptr, 0, 0, nullptr));
    if (!buffer)
        throw std::runtime_error("cannot make a zip buffer");
    // zip_open_from_source takes over one reference, and closing the archive frees it. This extra
    // reference keeps the buffer alive so the finished bytes can be read back after zip_close.
    zip_source_keep(buffer.get());
    std::unique_ptr<zip_t, ArchiveDiscard> archive(
        zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr));
    if (!archive) {
        zip_source_free(buffer.get());  // the reference the archive did not take
        throw std::runtime_error("cannot open a zip buffer");
    }
    for (const auto& [name, contents] : entries) {
        // With freep 0 libzip neither copies nor frees the contents, which stay valid because
        // `entries` outlives zip_close.
        zip_source_t* data = zip_source_buffer(archive.get(), contents.data(), contents.size(), 0);
        if (!data)
            throw std::runtime_error("cannot add " + name);
        // Without ZIP_FL_OVERWRITE a name already in the archive makes this fail, which is how a
        // duplicate gets refused. On success the archive owns `data`; on failure the caller frees
        // it.
        const zip_int64_t index = zip_file_add(archive.get(), name.c_str(), data, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(data);
            throw std::runtime_error("cannot add " + name);
        }
        // Stored, not deflated: quick to make, and the scores of data/ try the deflated kind.
        zip_set_file_compression(archive.get(), static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
    // If zip_close fails, the archive is still open, and the unique_ptr discards it.
    if (zip_close(archive.get()) < 0)
        throw std::runtime_error("cannot write the archive");
    // A successful zip_close has already freed the archive, so the pointer is released to keep the
    // deleter from freeing it again.
    archive.release();

    if (zip_source_open(buffer.get()) < 0)
        throw std::runtime_error("cannot read the archive back");
    std::string bytes;
    char chunk[4096];
    zip_int64_t got = 0;
    // Reads from the start of the buffer in 4096-byte chunks until zip_source_read returns 0 at
    // the end.
    while ((got = zip_source_read(buffer.get(), chunk, sizeof chunk)) > 0)
        bytes.append(chunk, static_cast<std::size_t>(got));
    // The unique_ptr frees the reference kept earlier when the function returns.
    zip_source_close(buffer.get());
    return bytes;
}
