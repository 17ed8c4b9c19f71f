// SPDX-License-Identifier: GPL-3.0-or-later
// The zip archive maker: read back with libzip itself, each entry must be there under its name,
// stored as it was given.
#include "tests/support/zip_archive.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// Every entry of the archive, read with libzip, in the archive's order; the compression method
// of each is noted after its name.
Entries readBack(const std::string& archive) {
    zip_error_t error;
    // The error struct is set up before either call, so zip_error_strerror has the cause whichever
    // step failed.
    zip_error_init(&error);
    // freep 0 means the source reads the string's own bytes without copying, so `archive` must
    // outlive `zip`.
    zip_source_t* source = zip_source_buffer_create(archive.data(), archive.size(), 0, &error);
    zip_t* zip =
        source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
    if (!zip) {
        const std::string why = zip_error_strerror(&error);
        zip_source_free(source);
        zip_error_fini(&error);
        throw std::runtime_error("libzip cannot open the archive: " + why);
    }
    zip_error_fini(&error);
    Entries entries;
    // Entries are indexed from 0 in the archive's own order, so the result keeps the order they
    // were written in.
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        zip_stat_t stat;
        zip_stat_index(zip, index, 0, &stat);
        // stat.size is the uncompressed size, so the string fits exactly what zip_fread should
        // give.
        std::string contents(stat.size, '\0');
        zip_file_t* file = zip_fopen_index(zip, index, 0);
        const zip_int64_t got = zip_fread(file, contents.data(), stat.size);
        zip_fclose(file);
        // A short read is reported, but the entry is still listed.
        EXPECT_EQ(got, static_cast<zip_int64_t>(stat.size)) << stat.name;
        // The method suffix lets one comparison check both the name and that the entry was stored.
        const char* method = stat.comp_method == ZIP_CM_STORE ? " (stored)" : " (compressed)";
        entries.push_back({stat.name + std::string(method), contents});
    }
    // Closing the read-only archive also frees the source it owns.
    zip_close(zip);
    return entries;
}

TEST(ZipArchive, HoldsEachEntryStoredUnderItsName) {
    // The bytes include a NUL, 0xff and CR LF, built with an explicit length, so any conversion of
    // text would show.
    const std::string binary("\0\x01\xff\r\n", 5);
    // The entries cover a path with a folder and a space, empty contents and a UTF-8 name.
    const std::string archive = zipArchive({{"META-INF/container.xml", "<container/>"},
                                            {"score/a b.xml", binary},
                                            {"empty", ""},
                                            {"caf\xc3\xa9.xml", "utf-8 name"}});
    // A zip archive starts with the local file header signature PK\3\4.
    EXPECT_EQ(archive.compare(0, 4, "PK\x03\x04"), 0) << "a local file header first";
    EXPECT_EQ(readBack(archive), (Entries{{"META-INF/container.xml (stored)", "<container/>"},
                                          {"score/a b.xml (stored)", binary},
                                          {"empty (stored)", ""},
                                          {"caf\xc3\xa9.xml (stored)", "utf-8 name"}}));
}

TEST(ZipArchive, RefusesANameTwice) {
    // The second entry of the same name makes zip_file_add fail, and that failure is thrown.
    EXPECT_THROW(zipArchive({{"score.xml", "a"}, {"score.xml", "b"}}), std::runtime_error);
}

}  // namespace
