#pragma once
// Device facts and services behind one interface: the desktop
// implementation, and a fake that tests script.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class PermissionAnswer { Denied, Granted, AskAgain };

// What became of the last address opened: the opener may start and still
// find no browser, which it tells by its exit status a moment later.
enum class UrlOutcome { None, Pending, Opened, Failed };

class Device {
public:
    virtual ~Device();
    virtual std::string deviceName() const;
    virtual bool isAndroid() const { return false; }
    // Opens an http or https address in the system browser, started without
    // a shell. Anything else is refused and logged; returns whether it started.
    virtual bool openUrl(const std::string& url);
    // The outcome of the last openUrl, read without waiting: Failed when the
    // opener did not start or ended in failure within a few seconds.
    virtual UrlOutcome lastUrlOutcome();
    // Asks for a runtime permission; the answer arrives through `done`
    // (on the desktop: granted at once).
    virtual void requestPermission(const std::string& name, std::function<void(PermissionAnswer)> done);

    Device() = default;
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    static Device& current();
    static void install(std::shared_ptr<Device> device);  // nullptr: desktop

    // Only http:// and https:// addresses without blanks or control characters.
    static bool isWebAddress(const std::string& url);

private:
    void forgetOutcome();
    int outcomeFd_ = -1;  // read end: a status when the opener failed, end of file when not
    UrlOutcome outcome_ = UrlOutcome::None;
};

class FakeDevice : public Device {
public:
    std::string name = "Dispositivo de prueba";
    bool android = false;
    PermissionAnswer answer = PermissionAnswer::Granted;
    std::vector<std::string> opened;       // addresses opened
    std::vector<std::string> permissions;  // permissions asked
    bool browserFails = false;             // the opener starts and finds no browser

    std::string deviceName() const override { return name; }
    bool isAndroid() const override { return android; }
    bool openUrl(const std::string& url) override;
    UrlOutcome lastUrlOutcome() override { return fakeOutcome_; }
    void requestPermission(const std::string& p, std::function<void(PermissionAnswer)> done) override;

private:
    UrlOutcome fakeOutcome_ = UrlOutcome::None;
};

}  // namespace engine
