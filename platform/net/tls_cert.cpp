/*
 * Keeps a self-signed P-256 server certificate and its private key as two PEM files in one folder,
 * and makes a new pair when the stored one no longer serves. The ensuring function loads both
 * files and reuses them if they belong together, cover the requested names and outlast the next
 * day; otherwise it hands over to the making function, which builds everything in memory and then
 * writes the files. Failures return false with a text in error. OpenSSL's error queue is shared by
 * these steps, so it is emptied after the checks that may fail harmlessly.
 */
#include "platform/net/tls_cert.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>

namespace platform::net {

namespace {

namespace fs = std::filesystem;

// One deleter for every C handle used here. unique_ptr skips it for null, so fclose never gets a
// null pointer.
struct Free {
  void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
  void operator()(X509* p) const { X509_free(p); }
  void operator()(X509_EXTENSION* p) const { X509_EXTENSION_free(p); }
  void operator()(BIGNUM* p) const { BN_free(p); }
  void operator()(FILE* p) const { std::fclose(p); }
};
template <class T>
using Owned = std::unique_ptr<T, Free>;

// Reports the oldest queued error and drops the rest, so a later failure cannot show a stale
// cause.
std::string openssl_error() {
  const unsigned long code = ERR_get_error();
  ERR_clear_error();
  if (code == 0) return "unknown OpenSSL error";
  char buf[256];
  ERR_error_string_n(code, buf, sizeof buf);
  return buf;
}

bool is_ip_address(const std::string& name) {
  unsigned char buf[16];
  return inet_pton(AF_INET, name.c_str(), buf) == 1 || inet_pton(AF_INET6, name.c_str(), buf) == 1;
}

// The certificate is both issuer and subject in the context, as it signs itself. X509_add_ext
// stores a copy, so ext still frees its own object.
bool add_extension(X509* cert, int nid, const std::string& value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
  Owned<X509_EXTENSION> ext(X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str()));
  return ext && X509_add_ext(cert, ext.get(), -1) == 1;
}

// Writes through a temporary file and a rename, so a reader never sees half a file.
template <class WriteFn>
bool write_pem(const fs::path& path, mode_t mode, WriteFn write, std::string& error) {
  // The temporary file sits beside the target because rename replaces atomically only within one
  // filesystem.
  const fs::path tmp = path.string() + ".tmp";
  // The mode given to open is cut by the umask and ignored for a leftover file, hence the fchmod
  // that follows.
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, mode);
  if (fd < 0) {
    error = "cannot write " + tmp.string();
    return false;
  }
  ::fchmod(fd, mode);
  // Once fdopen succeeds the FILE owns fd; only its failure path closes fd by hand.
  Owned<FILE> file(::fdopen(fd, "w"));
  if (!file) {
    ::close(fd);
    error = "cannot write " + tmp.string();
    return false;
  }
  // Data must reach the disk before the rename, or a crash could leave the final name on an
  // incomplete file.
  const bool ok = write(file.get()) == 1 && std::fflush(file.get()) == 0 && ::fsync(fd) == 0;
  file.reset();
  std::error_code ec;
  if (!ok) {
    fs::remove(tmp, ec);
    error = "cannot write " + path.string() + ": " + openssl_error();
    return false;
  }
  fs::rename(tmp, path, ec);
  if (ec) {
    error = "cannot write " + path.string() + ": " + ec.message();
    return false;
  }
  return true;
}

CertificateFiles paths_in(const std::string& folder) {
  return {(fs::path(folder) / "server.crt").string(), (fs::path(folder) / "server.key").string()};
}

Owned<X509> read_certificate(const std::string& path) {
  Owned<FILE> f(std::fopen(path.c_str(), "r"));
  if (!f) return nullptr;
  return Owned<X509>(PEM_read_X509(f.get(), nullptr, nullptr, nullptr));
}

Owned<EVP_PKEY> read_key(const std::string& path) {
  Owned<FILE> f(std::fopen(path.c_str(), "r"));
  if (!f) return nullptr;
  return Owned<EVP_PKEY>(PEM_read_PrivateKey(f.get(), nullptr, nullptr, nullptr));
}

// An empty list passes. The OpenSSL checks return 0 for a mismatch and a negative value for an
// error; both count as not covered.
bool names_all(X509* cert, const std::vector<std::string>& names) {
  for (const auto& name : names) {
    const int ok = is_ip_address(name) ? X509_check_ip_asc(cert, name.c_str(), 0)
                                       : X509_check_host(cert, name.c_str(), name.size(), 0, nullptr);
    if (ok != 1) return false;
  }
  return true;
}

}  // namespace

bool make_self_signed_certificate(const std::string& folder, const CertificateRequest& request,
                                  CertificateFiles& out, std::string& error) {
  std::error_code ec;
  // A folder made here holds a private key: only its owner may look inside.
  if (fs::create_directories(folder, ec)) fs::permissions(folder, fs::perms::owner_all, ec);
  // An existing folder gives false without an error, so it passes here with its permissions
  // untouched.
  if (ec) {
    error = "cannot create " + folder + ": " + ec.message();
    return false;
  }

  Owned<EVP_PKEY> key(EVP_EC_gen("P-256"));
  Owned<X509> cert(X509_new());
  if (!key || !cert) {
    error = "cannot make a key: " + openssl_error();
    return false;
  }
  // The version field counts from zero: 2 means X.509 v3, which extensions require.
  X509_set_version(cert.get(), 2);
  Owned<BIGNUM> serial(BN_new());
  // At most 63 random bits keep the serial positive and within eight bytes.
  if (!serial || BN_rand(serial.get(), 63, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY) != 1 ||
      !BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(cert.get()))) {
    error = "cannot make a serial number: " + openssl_error();
    return false;
  }
  // Starting an hour in the past lets clients with slightly slow clocks accept a fresh
  // certificate.
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), static_cast<long>(request.valid_days) * 86400L);
  X509_set_pubkey(cert.get(), key.get());
  X509_NAME* subject = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_UTF8,
                             reinterpret_cast<const unsigned char*>(request.common_name.c_str()), -1,
                             -1, 0);
  X509_set_issuer_name(cert.get(), subject);

  std::string alt_names;
  for (const auto& name : request.names) {
    if (!alt_names.empty()) alt_names += ",";
    alt_names += (is_ip_address(name) ? "IP:" : "DNS:") + name;
  }
  // The key identifier hashes the public key, so that must be set already. Signing comes last
  // because the signature covers every field; X509_sign returns the signature's length, hence the
  // test for zero or less.
  const bool extensions_ok =
      add_extension(cert.get(), NID_basic_constraints, "critical,CA:TRUE,pathlen:0") &&
      add_extension(cert.get(), NID_key_usage, "critical,digitalSignature,keyCertSign") &&
      add_extension(cert.get(), NID_ext_key_usage, "serverAuth") &&
      add_extension(cert.get(), NID_subject_key_identifier, "hash") &&
      (alt_names.empty() || add_extension(cert.get(), NID_subject_alt_name, alt_names));
  if (!extensions_ok || X509_sign(cert.get(), key.get(), EVP_sha256()) <= 0) {
    error = "cannot make the certificate: " + openssl_error();
    return false;
  }

  const CertificateFiles files = paths_in(folder);
  EVP_PKEY* k = key.get();
  X509* c = cert.get();
  // If the certificate write fails after the key was replaced, the old certificate no longer
  // matches the key, and the next ensuring call makes a new pair.
  if (!write_pem(files.private_key_file, 0600,
                 [k](FILE* f) { return PEM_write_PrivateKey(f, k, nullptr, nullptr, 0, nullptr, nullptr); },
                 error) ||
      !write_pem(files.certificate_file, 0644, [c](FILE* f) { return PEM_write_X509(f, c); }, error)) {
    return false;
  }
  out = files;
  return true;
}

bool ensure_self_signed_certificate(const std::string& folder, const CertificateRequest& request,
                                    CertificateFiles& out, bool& created, std::string& error) {
  const CertificateFiles files = paths_in(folder);
  Owned<X509> cert = read_certificate(files.certificate_file);
  Owned<EVP_PKEY> key = read_key(files.private_key_file);
  ERR_clear_error();
  if (cert && key && X509_check_private_key(cert.get(), key.get()) == 1 &&
      names_all(cert.get(), request.names)) {
    // Still valid tomorrow?
    time_t tomorrow = time(nullptr) + 86400;
    // Zero means an unreadable date and also leads to a new pair. A certificate with 20 hours left
    // is replaced, and so is one made with valid_days 1 on the next call.
    if (X509_cmp_time(X509_get0_notAfter(cert.get()), &tomorrow) > 0) {
      created = false;
      out = files;
      return true;
    }
  }
  ERR_clear_error();
  // Set before the attempt, so created is true even when making the pair fails; the return value
  // tells whether out is usable.
  created = true;
  return make_self_signed_certificate(folder, request, out, error);
}

}  // namespace platform::net
