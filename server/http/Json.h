// The little JSON that the protocol needs: flat objects coming in, small trees going out.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace server {

/// A value on its way out, held as its text.
class Json {
public:
    Json(int number);
    Json(const std::string& text);
    Json(const char* text) : Json(std::string(text)) {}

    static Json object(std::initializer_list<std::pair<const char*, Json>> members);
    static Json array(const std::vector<Json>& elements);

    const std::string& text() const { return text_; }

private:
    Json() = default;

    std::string text_;
};

/// The members of a request's body. Whatever is malformed, missing or out of bounds throws a Refusal.
class Members {
public:
    explicit Members(const std::string& body);

    int number(const std::string& name, int lowest, int highest) const;
    bool flag(const std::string& name) const;
    /// At most `longest` bytes of UTF-8, without control characters.
    const std::string& text(const std::string& name, std::size_t longest) const;

private:
    template <typename Value>
    const Value& get(const std::string& name) const;

    std::map<std::string, std::variant<int, bool, std::string>> values_;
};

} // namespace server
