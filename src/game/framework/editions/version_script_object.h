#pragma once

#include <string>

#include "engine/scene/asset.h"

namespace game {

/// The build's version, as the options screen shows it, with a counter of the builds made on one day.
class VersionScriptObject final : public engine::Asset {
 public:
  static constexpr std::string_view kPath = "Data/VersionGenerate";

  static void Describe(engine::Type<VersionScriptObject>& type);

  const std::string& GetVersionNumber() const { return Version; }
  /// Counts one more build today, or starts counting again on another day.
  void GenerateVersionNumber(int year, int month, int day);
  void GenerateVersionNumber();

  void SetYear(int year) { TagYear = year; }
  void SetMonth(int month) { TagMonth = month; }
  void SetDay(int day) { TagDay = day; }
  void SetVersionCounts(int counts) { VersionCounts = counts; }
  int GetYear() const { return TagYear; }
  int GetMonth() const { return TagMonth; }
  int GetDay() const { return TagDay; }
  int GetVersionCounts() const { return VersionCounts; }

  bool IsPublish = false;
  bool IsBeta = false;
  bool IsPress = false;
  int TagYear = 0;
  int TagMonth = 0;
  int TagDay = 0;
  int VersionCounts = 0;
  std::string Version;
  std::string SpecialStr;
};

/// A build's date, kept as data; nothing reads it.
class MainlandVersion final : public engine::Asset {
 public:
  static void Describe(engine::Type<MainlandVersion>& type) { type.Field("date_info", &MainlandVersion::date_info); }

  std::string date_info;
};

}  // namespace game
