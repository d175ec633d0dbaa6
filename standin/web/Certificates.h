#pragma once

#include <filesystem>

namespace standin {

struct CertificateFiles {
  std::filesystem::path authority;  // What clients are to trust.
  std::filesystem::path certificate;
  std::filesystem::path key;
};

// The web server's PEM files in `folder`, made when they are missing. The authority's key is thrown away once it has
// signed the one certificate for loopback, so trusting it allows nothing else. Throws on failure.
CertificateFiles ProvideCertificates(const std::filesystem::path& folder);

}  // namespace standin
