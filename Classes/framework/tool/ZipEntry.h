#pragma once

#include <unzip.h>
#include <zip.h>

#include <cstdio>
#include <string>
#include <string_view>

// The data of one entry, for ZipArchive. An empty password means none.

// Deflates the bytes into a new entry.
bool WriteZipEntry(zipFile archive, const std::string& name, const zip_fileinfo& info, std::string_view bytes,
                   std::string_view password);

// Unpacks the current entry a chunk at a time. False when the password, the length or the checksum is wrong.
bool ReadZipEntry(unzFile archive, std::string_view password, std::FILE* output);
