/*
 * Demuxes and decodes one stream of an MP4 file with FFmpeg, handing out frames on request. The
 * constructor opens the file and picks the stream, while the decoder is opened by the first Read.
 * Read asks the decoder for a frame and feeds it packets for as long as it wants more input.
 * Seconds and stream timestamps are converted through the stream's time base.
 */
#include "drivers/ffmpeg/media_stream.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace drivers {
namespace {

std::string Describe(int error) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(error, text, sizeof text);
  return text;
}

}  // namespace

AvPointer<AVFrame> MakeFrame() { return {av_frame_alloc(), {av_frame_free}}; }

MediaStream::MediaStream(const std::filesystem::path& path, Kind kind) : packet_(av_packet_alloc(), {av_packet_free}) {
  error_ = Open(path, kind);
}

std::string MediaStream::Open(const std::filesystem::path& path, Kind kind) {
  // Naming the protocol and the format keeps a path from being taken for an address, or a file for a play list.
  const std::string address = "file:" + path.string();
  AVFormatContext* file = nullptr;
  if (const int error = avformat_open_input(&file, address.c_str(), av_find_input_format("mp4"), nullptr); error < 0) {
    return Describe(error);
  }
  // Ownership is taken only after success, since avformat_open_input frees the context itself when
  // it fails.
  file_ = {file, {avformat_close_input}};

  const AVMediaType type = kind == Kind::Pictures ? AVMEDIA_TYPE_VIDEO : AVMEDIA_TYPE_AUDIO;
  const AVCodec* codec = nullptr;
  // Asking for the codec as well limits the search to streams FFmpeg can decode, so a missing
  // decoder is reported here.
  const int index = av_find_best_stream(file, type, -1, -1, &codec, 0);
  if (index < 0) return Describe(index);
  stream_ = file->streams[index];
  return IsCutShort() ? "The file is cut short" : "";
}

bool MediaStream::IsCutShort() const {
  // An empty index gives null and counts as cut short. An entry of 200 bytes at 900 ends at 1100,
  // past the end of a 1000-byte file.
  const AVIndexEntry* last = avformat_index_get_entry(stream_, avformat_index_get_entries_count(stream_) - 1);
  return !last || last->pos + last->size > avio_size(file_->pb);
}

double MediaStream::Seconds() const { return static_cast<double>(stream_->duration) * av_q2d(stream_->time_base); }

bool MediaStream::FileHasSound() const {
  return av_find_best_stream(file_.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0) >= 0;
}

bool MediaStream::OpenDecoder() {
  const AVCodec* codec = avcodec_find_decoder(stream_->codecpar->codec_id);
  AvPointer<AVCodecContext> decoder(avcodec_alloc_context3(codec), {avcodec_free_context});
  if (!decoder || avcodec_parameters_to_context(decoder.get(), stream_->codecpar) < 0) return false;
  decoder->pkt_timebase = stream_->time_base;
  if (avcodec_open2(decoder.get(), codec, nullptr) < 0) return false;
  decoder_ = std::move(decoder);
  return true;
}

bool MediaStream::FeedDecoder() {
  int result = 0;
  do {
    av_packet_unref(packet_.get());
    result = av_read_frame(file_.get(), packet_.get());
  } while (result >= 0 && packet_->stream_index != stream_->index);
  if (result < 0 && result != AVERROR_EOF) return false;
  // At the end of the file a null packet starts draining, so the frames still held in the decoder
  // come out before Read returns End.
  return avcodec_send_packet(decoder_.get(), result < 0 ? nullptr : packet_.get()) >= 0;
}

MediaStream::Step MediaStream::Read(AVFrame& frame) {
  if (!decoder_ && !OpenDecoder()) return Step::Broken;
  while (true) {
    const int result = avcodec_receive_frame(decoder_.get(), &frame);
    if (result >= 0) return Step::Frame;
    if (result == AVERROR_EOF) return Step::End;
    if (result != AVERROR(EAGAIN) || !FeedDecoder()) return Step::Broken;
  }
}

double MediaStream::TimeOf(const AVFrame& frame) const {
  return static_cast<double>(frame.best_effort_timestamp) * av_q2d(stream_->time_base);
}

void MediaStream::Seek(double seconds) {
  const auto stamp = static_cast<std::int64_t>(seconds / av_q2d(stream_->time_base));
  av_seek_frame(file_.get(), stream_->index, stamp, AVSEEK_FLAG_BACKWARD);
  // Drops what was buffered from the old place, and lets a decoder that was drained take packets
  // again.
  if (decoder_) avcodec_flush_buffers(decoder_.get());
}

}  // namespace drivers
