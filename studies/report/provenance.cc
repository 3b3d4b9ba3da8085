#include "studies/report/provenance.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace looprange::studies {

std::string_view tool_version() { return LOOPRANGE_VERSION; }

std::string provenance_date() {
  std::time_t when = std::time(nullptr);
  if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH")) {
    long long seconds = 0;
    const char* end = epoch + std::strlen(epoch);
    const auto [at, error] = std::from_chars(epoch, end, seconds);
    if (error == std::errc() && at == end && at != epoch && seconds >= 0)
      when = static_cast<std::time_t>(seconds);
  }
  std::tm utc{};
  gmtime_r(&when, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M UTC", &utc);
  return text;
}

std::string provenance_line() {
  return "looprange-batch " + std::string(tool_version()) + ", " +
         provenance_date();
}

}  // namespace looprange::studies
