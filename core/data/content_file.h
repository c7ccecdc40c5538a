#pragma once
// A scene's content file (assets/content/<scene>.json), read and checked
// where it is read: each value is taken only when it has the type asked
// for; otherwise one log line names the file, the key and the expected
// type, and the caller's default stands for that entry.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ondrel {

class ContentFile {
public:
    // An empty content: every read gives its default. `where` names the
    // file (and the entry within it) in the log lines.
    ContentFile();
    explicit ContentFile(std::string where);
    // JSON text read as a content; anything but an object reads as empty.
    static ContentFile parse(std::string where, std::string_view json);

    // Missing, not a file or not a JSON object: logged, and empty.
    static ContentFile load(const std::string& scene);

    // A text; the fallback when missing (logged) or of another type (logged).
    std::string text(const std::string& key, const std::string& fallback) const;
    // A text that may be absent; the fallback, logged only when of another type.
    std::string optionalText(const std::string& key, const std::string& fallback = "") const;
    // A whole number that may be absent; the fallback, logged only when of another type.
    int optionalInteger(const std::string& key, int fallback) const;
    // A number (whole or not) that may be absent; the fallback, logged only when of another type.
    float optionalNumber(const std::string& key, float fallback) const;
    // The entries of a list of objects, in order; an entry that is not an
    // object is logged and stands as an empty one, so positions keep their
    // meaning. Empty when the list is missing (logged) or of another type.
    std::vector<ContentFile> objects(const std::string& key) const;
    // The texts of a list, in order; an entry that is not a text is logged
    // and stands as an empty text. Empty when the list is missing (logged)
    // or of another type.
    std::vector<std::string> texts(const std::string& key) const;

    const std::string& where() const { return where_; }

    struct Value;  // the JSON object, opaque: only content_file.cpp sees its type
    ContentFile(std::string where, std::shared_ptr<const Value> value);

private:
    // Logs that the value under `key` is not of the type named.
    void wrongType(const std::string& key, const char* expected) const;

    std::string where_;
    std::shared_ptr<const Value> value_;  // shared by copies, never changed
};

}  // namespace ondrel
