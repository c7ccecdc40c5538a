#pragma once
// A scene's content file (assets/content/<scene>.json), read and checked
// where it is read: each value is taken only when it has the type asked
// for; otherwise one log line names the file, the key and the expected
// type, and the caller's default stands for that entry.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace ondrel {

class ContentFile {
public:
    // An empty content: every read gives its default.
    ContentFile() = default;
    // `where` names the file (and the entry within it) in the log lines.
    ContentFile(std::string where, nlohmann::json value);

    // Missing, not a file or not a JSON object: logged, and empty.
    static ContentFile load(const std::string& scene);

    // A text; the fallback when missing (logged) or of another type (logged).
    std::string text(const std::string& key, const std::string& fallback) const;
    // A text that may be absent; the fallback, logged only when of another type.
    std::string optionalText(const std::string& key, const std::string& fallback = "") const;
    // A whole number that may be absent; the fallback, logged only when of another type.
    int optionalInteger(const std::string& key, int fallback) const;
    // The entries of a list of objects, in order; an entry that is not an
    // object is logged and stands as an empty one, so positions keep their
    // meaning. Empty when the list is missing (logged) or of another type.
    std::vector<ContentFile> objects(const std::string& key) const;
    // The texts of a list, in order; an entry that is not a text is logged
    // and stands as an empty text. Empty when the list is missing (logged)
    // or of another type.
    std::vector<std::string> texts(const std::string& key) const;

    const std::string& where() const { return where_; }

private:
    const nlohmann::json* find(const std::string& key) const;
    // The list under `key`; null (logged) when missing or not a list.
    const nlohmann::json* list(const std::string& key) const;
    // Logs that the value under `key` is not of the type named.
    void wrongType(const std::string& key, const char* expected) const;

    std::string where_;
    nlohmann::json value_ = nlohmann::json::object();
};

}  // namespace ondrel
