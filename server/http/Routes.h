// The services, each adding its paths to the HTTP server. The database must outlive that server.
#pragma once

#include <filesystem>
#include <string>

namespace httplib {
class Server;
}

namespace server {

class Database;

/// Bounds every request, and turns a failure of the server's own into status 500 and a line on stderr.
void guardRequests(httplib::Server& http);

void routeRacing(httplib::Server& http, Database& database, const std::string& checksumKey);
void routeRecords(httplib::Server& http, Database& database, const std::string& uploadKey);
void routeExchange(httplib::Server& http, Database& database, const std::filesystem::path& dataFolder);
void routeAdverts(httplib::Server& http, const std::filesystem::path& dataFolder);

} // namespace server
