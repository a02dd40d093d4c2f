/*
 * Turns a subject and a body into one mailto URL and has the device open it. The feedback mail
 * takes the same path as a custom one, so escaping happens in a single place, MailAddress.
 */
#include "ui/buttons/MailClientOpener.h"

#include "engine/device/IDeviceInfo.h"

namespace ActionButtons {

MailClientOpener::MailClientOpener(Engine::IDeviceInfo& device, std::string companyEmail)
    : _device(device), _companyEmail(std::move(companyEmail)) {}

std::string MailClientOpener::FeedbackSubject() const {
    // The desktop build is never an iPhone build, so nothing is appended.
    return _device.ApplicationName() + " Feedback v. " + _device.ApplicationVersion();
}

void MailClientOpener::OpenMailClient() { OpenMailClientWith(FeedbackSubject(), ""); }

void MailClientOpener::OpenMailClientWith(const std::string& subject, const std::string& body) {
    _device.OpenURL(MailAddress(subject, body));
}

std::string MailClientOpener::MailAddress(const std::string& subject, const std::string& body) const {
    return "mailto:" + _companyEmail + "?subject=" + MyEscapeURL(subject) + "&body=" + MyEscapeURL(body);
}

// Two passes: "a+b c" first becomes "a%2Bb+c", then "a%2Bb%20c". "&" turns into "%26", so text
// typed into the subject can't begin a new field of the URL.
std::string MailClientOpener::MyEscapeURL(const std::string& text) {
    static const char* const Hex = "0123456789ABCDEF";
    std::string formEncoded;
    // Unsigned, because a negative char would index Hex out of bounds below; the two UTF-8 bytes
    // of "é", C3 A9, give "%C3%A9".
    for (unsigned char c : text) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
                     c == '.' || c == '*';
        if (plain) {
            formEncoded += static_cast<char>(c);
        } else if (c == ' ') {
            formEncoded += '+';
        } else {
            formEncoded += '%';
            formEncoded += Hex[c >> 4];
            formEncoded += Hex[c & 0x0F];
        }
    }
    // Mail clients read "+" literally, so spaces go as %20; a typed "+" is already %2B.
    std::string escaped;
    for (char c : formEncoded) {
        if (c == '+')
            escaped += "%20";
        else
            escaped += c;
    }
    return escaped;
}

} // namespace ActionButtons
