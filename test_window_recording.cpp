/*
 * Makes the report file name from the controller's firmware version, trying once more when the
 * first read brings no reply. The CSV and save steps have empty bodies here.
 */
#include "console/platform.h"
#include "console/serial_line.h"
#include "console/version_reply.h"
#include "test_window.h"

#include <exception>
#include <thread>

namespace {

constexpr std::chrono::milliseconds kVersionPause{100};
constexpr std::chrono::milliseconds kSecondReadWait{300};

} // namespace

void TestWindow::create_file_name()
{
    std::optional<QString> name;
    try {
        write_to_fc(QStringLiteral("ver"));
        std::this_thread::sleep_for(kVersionPause);
        VersionReply reply = cut_version_reply(read_fc());
        std::this_thread::sleep_for(kVersionPause);
        // An empty head means no version reply yet: one longer wait, then a second read.
        if (reply.head.isEmpty()) {
            std::this_thread::sleep_for(kSecondReadWait);
            reply = cut_version_reply(read_fc());
        }
        write_trace_line(QStringLiteral("version line: ") + escape_control_characters(reply.line));
        // Without the firmware heading, no name is set and file_name keeps its earlier value. With
        // the heading but no version number, the name becomes default.
        if (reply.head.contains(QLatin1String("Firmware version"))) {
            if (reply.version) {
                name = report_name_from_version(*reply.version);
                start_count = 2;
            } else {
                name = QStringLiteral("default");
            }
        }
    } catch (const std::exception &) {
        // A failed write or read also yields default.
        name = QStringLiteral("default");
    }
    if (!name)
        return;
    write_trace_line(QStringLiteral("report name: ") + escape_control_characters(*name));
    // Only the store is locked; the port I/O above runs without state_mutex.
    const std::lock_guard<std::mutex> lock(state_mutex);
    file_name = name;
}

bool TestWindow::find_csv_file(const QString &)
{
    return false;
}

void TestWindow::csv_header() {}

void TestWindow::write_csv(const std::optional<QStringList> &) {}

void TestWindow::save() {}
