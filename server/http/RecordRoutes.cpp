/*
 * Takes in uploaded race records and gives them out again, both by the id in the path. An upload
 * is gathered whole in memory, then its tag is checked, and only the record in front of the tag
 * goes into the database. A Refusal on the way becomes a 400 or 403 with its message as the body.
 */
#include "server/Refusal.h"
#include "server/http/Routes.h"
#include "server/http/Signatures.h"
#include "server/store/Challenges.h"

#include <httplib.h>

namespace server {
namespace {

void store(Database& database, const std::string& id, std::string_view upload, const std::string& key) {
    const std::optional<std::string_view> record = untag(upload, key);
    require(record.has_value(), Error::BadSignature, "the tag is wrong");
    Transaction db(database);
    // Lapsed holds are reopened first, which withdraws their challengers' files before this upload
    // is tried.
    challenges::expire(db);
    records::upload(db, id, *record);
    db.commit();
}

} // namespace

// The handlers run after this function has returned, so they hold their own copy of the key but
// only a reference to the database.
void routeRecords(httplib::Server& http, Database& database, const std::string& uploadKey) {
    // The game names no content type, so a plain handler would have the body parsed, and bounded, as a form.
    http.Post("/v2/pebblecup/record/(\\w{1,64})",
              [&database, uploadKey](const httplib::Request& request, httplib::Response& response,
                                     const httplib::ContentReader& read) {
                  std::string upload;
                  const bool complete = read([&](const char* bytes, std::size_t size) {
                      upload.append(bytes, size);
                      return true;
                  });
                  try {
                      // Without this check a truncated body would go on to fail the tag check, and
                      // be answered with 403 instead of 400.
                      require(complete, Error::BadRequest, "the upload is too large or was cut short");
                      store(database, request.matches[1], upload, uploadKey);
                      response.set_content("SUCCESS", "text/plain");
                  } catch (const Refusal& refusal) {
                      response.status = refusal.error() == Error::BadRequest ? 400 : 403;
                      response.set_content(refusal.what(), "text/plain");
                  }
              });

    http.Get("/pebblecup/record/(\\w{1,64})",
             [&database](const httplib::Request& request, httplib::Response& response) {
                 Transaction db(database);
                 if (const std::optional<std::string> record = records::download(db, request.matches[1]))
                     response.set_content(*record, "application/octet-stream");
                 else
                     response.status = 404;
             });
}

} // namespace server
