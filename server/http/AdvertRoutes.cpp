// The ad settings, house ads and promotion list, and their pictures. The files are read afresh for each request.
#include "server/Files.h"
#include "server/http/Json.h"
#include "server/http/Routes.h"

#include <httplib.h>
#include <tinyxml2.h>

#include <random>
#include <regex>

namespace server {
namespace {

namespace fs = std::filesystem;

using httplib::Request;
using httplib::Response;

/// This server's address, as the game reached it. It is written into replies, so it must be no more than an address.
std::string originOf(const Request& request) {
    static const std::regex kHost(R"([\w.:\[\]-]{1,255})");
    const std::string host = request.get_header_value("Host");
    return "http://" + (std::regex_match(host, kHost) ? host : "localhost");
}

std::string textOf(const toml::table& entry, std::string_view key) {
    return entry[key].value_or(std::string());
}

/// A picture is a full link, or the name of a file in pictures/.
std::string pictureLink(const Request& request, const std::string& picture) {
    const bool isFile = !picture.empty() && picture.find("://") == picture.npos;
    return isFile ? originOf(request) + "/pictures/" + picture : picture;
}

std::vector<toml::table> entriesOf(const fs::path& file, std::string_view name) {
    std::vector<toml::table> entries;
    const toml::table document = readOptionalToml(file);
    if (const toml::array* list = document[name].as_array(); list && list->is_array_of_tables()) {
        for (const toml::node& entry : *list)
            entries.push_back(*entry.as_table());
    }
    return entries;
}

void serveAdSettings(const fs::path& folder, const Request& request, Response& response) {
    static const std::regex kPlaceholder(R"(\{\{server\}\})");
    if (const std::optional<std::string> settings = readFile(folder / "ad_settings.xml"))
        response.set_content(std::regex_replace(*settings, kPlaceholder, originOf(request)), "application/xml");
    else
        response.status = 404;
}

void serveHouseAd(const fs::path& folder, const Request& request, Response& response) {
    std::vector<toml::table> ads = entriesOf(folder / "ads.toml", "ad");
    const std::string size = request.get_param_value("w") + "x" + request.get_param_value("h");
    std::erase_if(ads, [&](const toml::table& ad) { return textOf(ad, "size") != size; });
    if (ads.empty()) {
        response.status = 404;
        return;
    }
    const toml::table& ad = ads[std::random_device()() % ads.size()];

    tinyxml2::XMLPrinter xml;
    const auto add = [&xml](const char* name, const std::string& text) {
        xml.OpenElement(name);
        xml.PushText(text.c_str());
        xml.CloseElement();
    };
    xml.OpenElement("ad");
    add("clickurl", textOf(ad, "link"));
    add("imageurl", pictureLink(request, textOf(ad, "picture")));
    xml.CloseElement();
    response.set_content(xml.CStr(), "application/xml");
}

void servePromotions(const fs::path& folder, const Request& request, Response& response) {
    std::vector<Json> apps;
    for (const toml::table& app : entriesOf(folder / "promotions.toml", "app")) {
        apps.push_back(Json::object({
            {"id", textOf(app, "id")},
            {"name", textOf(app, "name")},
            {"icon", pictureLink(request, textOf(app, "icon"))},
            {"icon346x200", pictureLink(request, textOf(app, "picture"))},
            {"url", textOf(app, "link")},
        }));
    }
    response.set_content(Json::object({{"apps", Json::array(apps)}}).text(), "application/json");
}

void servePicture(const fs::path& folder, const Request& request, Response& response) {
    if (const std::optional<std::string> picture = readFile(folder / "pictures" / request.matches[1].str()))
        response.set_content(*picture, "application/octet-stream");
    else
        response.status = 404;
}

} // namespace

void routeAdverts(httplib::Server& http, const fs::path& dataFolder) {
    http.Get(R"(/AdvertiseXml/xml\.action)", std::bind_front(serveAdSettings, dataFolder));
    // The game's built-in address for house ads has two slashes.
    http.Get("//?AdvertiseInterface/request", std::bind_front(serveHouseAd, dataFolder));
    http.Get(R"(/recommend/more_android\.json)", std::bind_front(servePromotions, dataFolder));
    // No slash and no leading dot: a name cannot leave its folder.
    http.Get(R"(/pictures/(\w[\w.-]{0,127}))", std::bind_front(servePicture, dataFolder));
}

} // namespace server
