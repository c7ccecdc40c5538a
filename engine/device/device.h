#pragma once
// Device facts and services behind one interface: the desktop
// implementation, and a fake that tests script.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class PermissionAnswer { Denied, Granted, AskAgain };

class Device {
public:
    virtual ~Device() = default;
    virtual std::string deviceName() const;
    virtual bool isAndroid() const { return false; }
    // Opens an http or https address in the system browser, started without
    // a shell. Anything else is refused and logged; returns whether it started.
    virtual bool openUrl(const std::string& url);
    // Asks for a runtime permission; the answer arrives through `done`
    // (on the desktop: granted at once).
    virtual void requestPermission(const std::string& name, std::function<void(PermissionAnswer)> done);

    static Device& current();
    static void install(std::shared_ptr<Device> device);  // nullptr: desktop

    // Only http:// and https:// addresses without blanks or control characters.
    static bool isWebAddress(const std::string& url);
};

class FakeDevice : public Device {
public:
    std::string name = "Dispositivo de prueba";
    bool android = false;
    PermissionAnswer answer = PermissionAnswer::Granted;
    std::vector<std::string> opened;       // addresses opened
    std::vector<std::string> permissions;  // permissions asked

    std::string deviceName() const override { return name; }
    bool isAndroid() const override { return android; }
    bool openUrl(const std::string& url) override;
    void requestPermission(const std::string& p, std::function<void(PermissionAnswer)> done) override;
};

}  // namespace engine
