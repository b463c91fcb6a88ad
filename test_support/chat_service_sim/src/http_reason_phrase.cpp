/*
 * Maps a status code to the phrase that follows it in an HTTP status line; a code outside the list
 * gets the neutral "Status", so the phrase is never empty.
 */
#include "http_reason_phrase.h"

namespace chat_service_sim {

QByteArray httpReasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 408:
        return "Request Timeout";
    case 500:
        return "Internal Server Error";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

} // namespace chat_service_sim
