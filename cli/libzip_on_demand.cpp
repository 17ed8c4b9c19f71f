// SPDX-License-Identifier: GPL-3.0-or-later
// The libzip functions the compressed MusicXML files are read and written with, defined here so
// that tonfeld-cli maps libzip and the crypto library beneath it only for an .mxl file (see
// on_demand_library.h). A function the score code starts to use must be added here, or libzip
// is linked at start-up again; the CLI test of the program's libraries says so.
#include <zip.h>

#include "cli/on_demand_library.h"

namespace {

// The function-local static builds the one OnDemandLibrary on first use, and C++ makes that
// initialisation safe across threads. Every forwarding definition below shares it, so the library
// is opened at most once.
OnDemandLibrary& libzip() {
    static OnDemandLibrary library("libzip.so.4", "libzip4", "a compressed MusicXML file (.mxl)");
    return library;
}

}  // namespace

// Each forwarding definition keeps its own static pointer, so each name is looked up once. If the
// library or the name cannot be had, the lookup throws std::runtime_error to this function's
// caller. Because the static then stays uninitialised, the next call tries again.
void zip_error_init(zip_error_t* error) {
    TONFELD_FORWARD(libzip(), zip_error_init, error);
}
void zip_error_fini(zip_error_t* error) {
    TONFELD_FORWARD(libzip(), zip_error_fini, error);
}
// These error-text functions go through the same loader. Calling one can therefore throw, which
// the real libzip function would not do.
const char* zip_error_strerror(zip_error_t* error) {
    TONFELD_FORWARD(libzip(), zip_error_strerror, error);
}
// Two ways of wrapping memory as a source: one stands alone with its own error record, the other
// is tied to an open archive.
zip_source_t* zip_source_buffer_create(const void* data, zip_uint64_t length, int freeData,
                                       zip_error_t* error) {
    TONFELD_FORWARD(libzip(), zip_source_buffer_create, data, length, freeData, error);
}
zip_source_t* zip_source_buffer(zip_t* archive, const void* data, zip_uint64_t length,
                                int freeData) {
    TONFELD_FORWARD(libzip(), zip_source_buffer, archive, data, length, freeData);
}
void zip_source_free(zip_source_t* source) {
    TONFELD_FORWARD(libzip(), zip_source_free, source);
}
// Free and keep act on a source's reference count. They share the library's one handle with
// everything else here.
void zip_source_keep(zip_source_t* source) {
    TONFELD_FORWARD(libzip(), zip_source_keep, source);
}

// Opening by path reports failure as an int code. Opening from a source reports it in a
// zip_error_t instead.
zip_t* zip_open(const char* path, int flags, int* error) {
    TONFELD_FORWARD(libzip(), zip_open, path, flags, error);
}
zip_t* zip_open_from_source(zip_source_t* source, int flags, zip_error_t* error) {
    TONFELD_FORWARD(libzip(), zip_open_from_source, source, flags, error);
}
int zip_close(zip_t* archive) {
    TONFELD_FORWARD(libzip(), zip_close, archive);
}
// Close writes changes back; discard drops them. Both are forwarded unchanged, so the archive's
// ownership follows libzip's rules.
void zip_discard(zip_t* archive) {
    TONFELD_FORWARD(libzip(), zip_discard, archive);
}
const char* zip_strerror(zip_t* archive) {
    TONFELD_FORWARD(libzip(), zip_strerror, archive);
}

// The entry queries read an archive's table of contents: the number of entries, their names,
// finding an entry by name, and an entry's stat.
zip_int64_t zip_get_num_entries(zip_t* archive, zip_flags_t flags) {
    TONFELD_FORWARD(libzip(), zip_get_num_entries, archive, flags);
}
const char* zip_get_name(zip_t* archive, zip_uint64_t index, zip_flags_t flags) {
    TONFELD_FORWARD(libzip(), zip_get_name, archive, index, flags);
}
zip_int64_t zip_name_locate(zip_t* archive, const char* name, zip_flags_t flags) {
    TONFELD_FORWARD(libzip(), zip_name_locate, archive, name, flags);
}
int zip_stat_index(zip_t* archive, zip_uint64_t index, zip_flags_t flags, zip_stat_t* stat) {
    TONFELD_FORWARD(libzip(), zip_stat_index, archive, index, flags, stat);
}
// Reading one entry's bytes: open it by index, read in chunks, close it. Its error text comes from
// the entry itself.
zip_file_t* zip_fopen_index(zip_t* archive, zip_uint64_t index, zip_flags_t flags) {
    TONFELD_FORWARD(libzip(), zip_fopen_index, archive, index, flags);
}
zip_int64_t zip_fread(zip_file_t* entry, void* buffer, zip_uint64_t length) {
    TONFELD_FORWARD(libzip(), zip_fread, entry, buffer, length);
}
int zip_fclose(zip_file_t* entry) {
    TONFELD_FORWARD(libzip(), zip_fclose, entry);
}
const char* zip_file_strerror(zip_file_t* entry) {
    TONFELD_FORWARD(libzip(), zip_file_strerror, entry);
}

// Writing an archive: add files and folders, and set per-entry compression. The archive takes over
// the source passed to zip_file_add only when that call succeeds, as libzip documents.
zip_int64_t zip_file_add(zip_t* archive, const char* name, zip_source_t* source,
                         zip_flags_t flags) {
    TONFELD_FORWARD(libzip(), zip_file_add, archive, name, source, flags);
}
zip_int64_t zip_dir_add(zip_t* archive, const char* name, zip_flags_t flags) {
    TONFELD_FORWARD(libzip(), zip_dir_add, archive, name, flags);
}
int zip_set_file_compression(zip_t* archive, zip_uint64_t index, zip_int32_t method,
                             zip_uint32_t level) {
    TONFELD_FORWARD(libzip(), zip_set_file_compression, archive, index, method, level);
}

// The source-level calls read a source's data directly: stat, open, read, close, and fetch its
// error.
void zip_stat_init(zip_stat_t* stat) {
    TONFELD_FORWARD(libzip(), zip_stat_init, stat);
}
int zip_source_stat(zip_source_t* source, zip_stat_t* stat) {
    TONFELD_FORWARD(libzip(), zip_source_stat, source, stat);
}
int zip_source_open(zip_source_t* source) {
    TONFELD_FORWARD(libzip(), zip_source_open, source);
}
zip_int64_t zip_source_read(zip_source_t* source, void* data, zip_uint64_t length) {
    TONFELD_FORWARD(libzip(), zip_source_read, source, data, length);
}
int zip_source_close(zip_source_t* source) {
    TONFELD_FORWARD(libzip(), zip_source_close, source);
}
zip_error_t* zip_source_error(zip_source_t* source) {
    TONFELD_FORWARD(libzip(), zip_source_error, source);
}
