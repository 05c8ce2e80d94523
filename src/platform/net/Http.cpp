/*
 * Turns a request into the address and body to send, and an outcome into a LoadResult. The method
 * decides where the variables go: into the body of a POST, otherwise into the query, so fullUrl()
 * and body() must agree on it.
 */
#include "platform/net/Http.h"

#include "platform/core/Strings.h"

namespace solvenna {
namespace {

/// Escapes only what cannot stand in a request line, since the caller's own "+", "/" and "%" are meant as they are.
std::string escapeUnprintable(std::string_view address) {
    std::string escaped;
    for (const char& character : address) {
        const std::string_view piece(&character, 1);
        // Spaces, control characters and bytes beyond ASCII are encoded, whether char is signed or
        // not.
        escaped += character > ' ' && character <= '~' ? std::string(piece) : percentEncode(piece);
    }
    return escaped;
}

} // namespace

HttpRequest HttpRequest::get(std::string url, const UrlVariables& variables) {
    return {std::move(url), variables, HttpMethod::Get};
}

HttpRequest HttpRequest::post(std::string url, const UrlVariables& variables) {
    return {std::move(url), variables, HttpMethod::Post};
}

// The fragment after "#" is dropped. Before the variables, "a" gains "?", "a?x=1" gains "&", and
// "a?" gains nothing.
std::string HttpRequest::fullUrl() const {
    std::string address = escapeUnprintable(url.substr(0, url.find('#')));
    if (method == HttpMethod::Post || variables.empty())
        return address;
    if (!contains(address, "?"))
        address += '?';
    else if (!address.ends_with('?') && !address.ends_with('&'))
        address += '&';
    return address + variables.toString();
}

Bytes HttpRequest::body() const {
    return method == HttpMethod::Post ? variables.toString() : Bytes();
}

UrlVariables HttpRequest::allVariables() const {
    return UrlVariables::parse(concat(Url::parse(url).query, '&', variables));
}

LoadResult LoadResult::answered(int status, Bytes body) {
    if (status >= 200 && status <= 299)
        return {LoadFailure::None, status, std::move(body)};
    // The body is kept, so a 404 still carries the server's page.
    return {LoadFailure::Status, status, std::move(body), concat("HTTP status ", status)};
}

// Status stays 0, which the reachability probe reads as no answer.
LoadResult LoadResult::failed(LoadFailure failure, std::string_view cause) {
    return {.failure = failure, .error = redactSecrets(cause)};
}

} // namespace solvenna
