// Exchange codes, from codes.toml. The game asks what a code gives (method 1), then confirms it (method 2), and each
// code pays one game once.
#include "server/Files.h"
#include "server/http/Json.h"
#include "server/http/Routes.h"
#include "server/store/Database.h"

#include <httplib.h>

namespace server {
namespace {

Json refusal(const char* reason) {
    return Json::object({{"ERRORCODE", reason}});
}

Json exchange(Database& database, const toml::table& codes, const std::string& method, const std::string& code) {
    if (method != "1" && method != "2")
        return refusal("BAD_METHOD");
    const std::optional<std::string> reward = codes[code].value<std::string>();
    if (!reward)
        return refusal("UNKNOWN_CODE");

    // The game pays on the answer to its question and ignores the one to its confirmation, so the question spends the
    // code, in the same step that finds it unspent: of many games that ask, one is paid.
    if (method == "1") {
        Transaction db(database);
        if (!db.change("INSERT OR IGNORE INTO spent_codes (code) VALUES (?)", code))
            return refusal("SPENT_CODE");
        db.commit();
    }
    return Json::object({{"image", *reward}});
}

} // namespace

void routeExchange(httplib::Server& http, Database& database, const std::filesystem::path& dataFolder) {
    http.Get("/exchange", [&database, dataFolder](const httplib::Request& request, httplib::Response& response) {
        const Json reply = exchange(database, readOptionalToml(dataFolder / "codes.toml"),
                                    request.get_param_value("method"), request.get_param_value("code"));
        response.set_content(reply.text(), "application/json");
    });
}

} // namespace server
