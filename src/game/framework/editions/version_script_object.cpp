/*
 * Counts builds per day: the date last stamped is kept, and a call with the same date raises the
 * counter.
 */
#include "game/framework/editions/version_script_object.h"

#include <ctime>

namespace game {

void VersionScriptObject::Describe(engine::Type<VersionScriptObject>& type) {
  using Self = VersionScriptObject;
  type.Field("IsPublish", &Self::IsPublish)
      .Field("IsBeta", &Self::IsBeta)
      .Field("IsPress", &Self::IsPress)
      .Field("TagYear", &Self::TagYear)
      .Field("TagMonth", &Self::TagMonth)
      .Field("TagDay", &Self::TagDay)
      .Field("VersionCounts", &Self::VersionCounts)
      .Field("Version", &Self::Version)
      .Field("SpecialStr", &Self::SpecialStr);
}

void VersionScriptObject::GenerateVersionNumber(int year, int month, int day) {
  if (TagYear == year && TagMonth == month && TagDay == day) {
    ++VersionCounts;
    return;
  }
  // The first build of a new day counts as 0, so the third one that day gives 2.
  VersionCounts = 0;
  TagYear = year;
  TagMonth = month;
  TagDay = day;
}

void VersionScriptObject::GenerateVersionNumber() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // std::tm counts years from 1900 and months from 0.
  GenerateVersionNumber(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

}  // namespace game
