#pragma once
// A private key and a self-signed certificate for a server that runs on the developer's machine.
// The certificate is its own CA: a client trusts the server by loading the certificate file as
// its CA file. The key file is readable by its owner only.

#include <span>
#include <string>
#include <vector>

namespace platform::net {

struct CertificateFiles {
  std::string certificate_file;  // PEM; also the CA file clients load
  std::string private_key_file;  // PEM
};

struct CertificateRequest {
  // Subject alternative names: DNS names and IP addresses (told apart by their form).
  std::vector<std::string> names = {"localhost", "127.0.0.1"};
  int valid_days = 825;
  std::string common_name = "localhost";
};

// Makes a new EC P-256 key and certificate and writes them into folder (created when missing) as
// "server.crt" and "server.key", replacing what was there. Returns false with error set on failure.
bool make_self_signed_certificate(const std::string& folder, const CertificateRequest& request,
                                  CertificateFiles& out, std::string& error);

// Uses the pair in folder when it is readable, matches, names every requested name and is valid
// for at least another day; otherwise makes a new one. created says which happened.
bool ensure_self_signed_certificate(const std::string& folder, const CertificateRequest& request,
                                    CertificateFiles& out, bool& created, std::string& error);

}  // namespace platform::net
