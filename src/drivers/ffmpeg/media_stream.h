#pragma once

#include <filesystem>
#include <memory>
#include <string>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;

namespace drivers {

/// Owns an FFmpeg object whose freeing function takes the pointer's address.
template <class T>
struct AvDeleter {
  void (*release)(T**) = nullptr;
  void operator()(T* object) const { release(&object); }
};
template <class T>
using AvPointer = std::unique_ptr<T, AvDeleter<T>>;

AvPointer<AVFrame> MakeFrame();

/// Reads the pictures or the sound of one MP4 file, frame by frame.
class MediaStream {
 public:
  enum class Kind { Pictures, Sound };
  enum class Step { Frame, End, Broken };

  /// Reads the file's index and decodes nothing.
  MediaStream(const std::filesystem::path& path, Kind kind);

  /// Why the stream cannot be read; empty when it can, which everything below relies on.
  const std::string& Error() const { return error_; }
  const AVStream& Stream() const { return *stream_; }
  double Seconds() const;
  bool FileHasSound() const;

  Step Read(AVFrame& frame);
  double TimeOf(const AVFrame& frame) const;
  /// Goes to the last key frame at or before `seconds`.
  void Seek(double seconds);

 private:
  std::string Open(const std::filesystem::path& path, Kind kind);
  bool IsCutShort() const;
  bool OpenDecoder();
  bool FeedDecoder();

  AvPointer<AVFormatContext> file_;
  AvPointer<AVCodecContext> decoder_;
  AvPointer<AVPacket> packet_;
  AVStream* stream_ = nullptr;
  std::string error_;
};

}  // namespace drivers
