#include "HidapiReader.h"

#include <hidapi.h>

namespace qel {

namespace {
// Short enough that stop() returns quickly, long enough not to spin.
constexpr int ReadTimeoutMs = 50;
// Largest input report we accept (report ID split off by hidraw for unnumbered reports).
constexpr int MaxReportSize = 64;
} // namespace

HidapiReader::HidapiReader(hid_device_* device, Sink sink, Failure failure, QObject* parent)
    : QThread(parent), m_device(device), m_sink(std::move(sink)), m_failure(std::move(failure))
{
}

HidapiReader::~HidapiReader()
{
    stop();
}

void HidapiReader::stop()
{
    m_stop = true;
    wait();
}

void HidapiReader::run()
{
    unsigned char buffer[MaxReportSize];
    while (!m_stop) {
        const int n = hid_read_timeout(m_device, buffer, sizeof buffer, ReadTimeoutMs);
        if (n < 0) {
            if (!m_stop && m_failure)
                m_failure();
            return;
        }
        if (n > 0)
            m_sink(QByteArray(reinterpret_cast<const char*>(buffer), n));
    }
}

} // namespace qel
