/*
 * Answers from local data alone: the kernel's interface list for links, libcurl's parser and
 * inet_pton for addresses.
 */
#include "platform/network.h"

#include <memory>

#include <arpa/inet.h>
#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "platform/ascii.h"

namespace platform {
namespace {

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

/// Parsed by libcurl, so that the host that is judged is the one that it would connect to.
std::string HostOf(const std::string& url) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
  char* host = nullptr;
  // The flag lets schemes that libcurl cannot transfer parse too, as only the host matters here.
  // On failure nothing needs freeing, and the empty host then matches no loopback form.
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK ||
      curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) {
    return {};
  }
  // The string is copied out before the temporary owner frees libcurl's buffer at the end of this
  // statement.
  return CurlText(host, &curl_free).get();
}

}  // namespace

bool Network::HasLink() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return false;
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owned(first, &freeifaddrs);
  for (const ifaddrs* link = first; link; link = link->ifa_next) {
    const bool running = (link->ifa_flags & IFF_RUNNING) && !(link->ifa_flags & IFF_LOOPBACK);
    // An interface may have no address, and one entry comes per address, so other families, such
    // as AF_PACKET, are passed over.
    const int family = link->ifa_addr ? link->ifa_addr->sa_family : AF_UNSPEC;
    if (running && (family == AF_INET || family == AF_INET6)) return true;
  }
  return false;
}

bool Network::IsLoopback(std::string_view address) {
  std::string host(address);
  if (host.find("://") != std::string::npos) host = HostOf(host);
  // libcurl hands back an IPv6 host in brackets, which inet_pton refuses: "[::1]" becomes "::1".
  if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);

  if (in_addr v4{}; inet_pton(AF_INET, host.c_str(), &v4) == 1) {
    return ntohl(v4.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
  }
  if (in6_addr v6{}; inet_pton(AF_INET6, host.c_str(), &v6) == 1) return IN6_IS_ADDR_LOOPBACK(&v6);
  return EqualsIgnoringCase(host, "localhost");
}

std::string Network::Escape(std::string_view text) {
  // libcurl takes a length of 0 to mean "up to the NUL".
  if (text.empty()) return {};
  const CurlText escaped(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), &curl_free);
  return escaped ? escaped.get() : "";
}

}  // namespace platform
