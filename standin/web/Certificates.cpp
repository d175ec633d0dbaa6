/*
 * Makes a small certificate authority and a server certificate signed by it, and saves what the
 * web server needs as PEM files. If all three files exist they are used as they are; otherwise the
 * whole set is made anew. Each certificate goes through Issue, the authority first, because the
 * server's takes its issuer name and key identifier from it. Any failed step that is checked
 * throws.
 */
#include "standin/web/Certificates.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

#include "engine/io/FileIo.h"
#include "standin/core/Loop.h"
#include "standin/core/Secrets.h"

namespace standin {
namespace {

// 7300 days, which leaves out leap days and so falls a few days short of twenty years.
constexpr int kValidDays = 20 * 365;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool done) {
  if (!done) throw std::runtime_error("cannot make the web server's certificate");
}

// Either member may be null after a failed allocation; Issue checks the subject's before using
// them.
struct Identity {
  Owned<EVP_PKEY> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
  Owned<X509> certificate{X509_new(), X509_free};
};

using Extensions = std::initializer_list<std::pair<int, std::string>>;

void Describe(X509* certificate, const char* name) {
  X509_set_version(certificate, X509_VERSION_3);
  ASN1_INTEGER_set_uint64(X509_get_serialNumber(certificate), RandomKey());
  // Starts a day in the past, so that a client whose clock is somewhat behind accepts it.
  X509_time_adj_ex(X509_getm_notBefore(certificate), -1, 0, nullptr);
  X509_time_adj_ex(X509_getm_notAfter(certificate), kValidDays, 0, nullptr);
  Require(X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), "CN", MBSTRING_ASC,
                                     reinterpret_cast<const unsigned char*>(name), -1, -1, 0));
}

// With the same identity as subject and issuer the certificate is self-signed. Another issuer must
// have been through Issue itself before.
void Issue(const Identity& subject, const char* name, const Identity& issuer, Extensions extensions) {
  X509* const certificate = subject.certificate.get();
  Require(certificate && subject.key);
  Describe(certificate, name);
  // Must come before the extensions, since the "hash" key identifier is computed from the public
  // key.
  Require(X509_set_pubkey(certificate, subject.key.get()));
  // Describe has set the subject name by now, which a self-signed certificate reads back here as
  // its issuer.
  Require(X509_set_issuer_name(certificate, X509_get_subject_name(issuer.certificate.get())));
  X509V3_CTX context{};
  X509V3_set_ctx(&context, issuer.certificate.get(), certificate, nullptr, nullptr, 0);
  for (const auto& [id, value] : extensions) {
    const Owned<X509_EXTENSION> extension(X509V3_EXT_conf_nid(nullptr, &context, id, value.c_str()),
                                          X509_EXTENSION_free);
    // X509_add_ext stores a copy, so the extension is still freed here.
    Require(extension && X509_add_ext(certificate, extension.get(), -1));
  }
  // Signed last, because the signature covers everything set above. The result is the signature's
  // length, or 0 on failure.
  Require(X509_sign(certificate, issuer.key.get(), EVP_sha256()) > 0);
}

void SavePem(const std::filesystem::path& path, auto write) {
  const Owned<BIO> memory(BIO_new(BIO_s_mem()), BIO_free_all);
  Require(memory && write(memory.get()));
  char* text = nullptr;
  // `text` points into the memory BIO, which must therefore live until the file is written.
  const auto size = static_cast<std::size_t>(BIO_get_mem_data(memory.get(), &text));
  Require(engine::WriteFileAtomically(path, {text, size}));
}

void MakeCertificates(const CertificateFiles& files) {
  const Identity authority, server;
  Issue(authority, "Pelmora stand-in authority", authority,
        {{NID_basic_constraints, "critical,CA:TRUE"},
         {NID_key_usage, "critical,keyCertSign"},
         {NID_subject_key_identifier, "hash"}});
  // Clients match the host against the alternative names rather than the common name, so both ways
  // to reach the local server are listed.
  Issue(server, "Pelmora stand-in", authority,
        {{NID_subject_alt_name, std::string("DNS:localhost,IP:") + kLoopback},
         {NID_ext_key_usage, "serverAuth"},
         {NID_authority_key_identifier, "keyid"}});
  // Removed first, so that a run that stops halfway leaves the set incomplete and the next start
  // makes all of it again.
  std::filesystem::remove(files.authority);
  SavePem(files.key, [&](BIO* out) {
    return PEM_write_bio_PrivateKey(out, server.key.get(), nullptr, nullptr, 0, nullptr, nullptr);
  });
  SavePem(files.certificate, [&](BIO* out) { return PEM_write_bio_X509(out, server.certificate.get()); });
  // Last, so that it stands for a complete set.
  SavePem(files.authority, [&](BIO* out) { return PEM_write_bio_X509(out, authority.certificate.get()); });
}

}  // namespace

CertificateFiles ProvideCertificates(const std::filesystem::path& folder) {
  const CertificateFiles files{folder / "ca.pem", folder / "server.pem", folder / "server.key"};
  // One missing file means a whole new set: the authority's private key is never saved, so nothing
  // more can be signed to match the old one.
  if (!exists(files.authority) || !exists(files.certificate) || !exists(files.key)) MakeCertificates(files);
  return files;
}

}  // namespace standin
