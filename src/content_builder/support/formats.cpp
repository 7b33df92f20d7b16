/*
 * Turns SVG text into PNG bytes, named entries into a zip archive and an XML document into text,
 * each returned as a string. Objects of the C libraries sit in owning handles, so an exception
 * midway still releases them. The PNG is gathered in memory through a callback, while the zip is
 * written to a scratch folder and read back.
 */
#include "content_builder/support/formats.h"

#include <librsvg/rsvg.h>
#include <zip.h>

#include <cmath>
#include <pugixml.hpp>
#include <sstream>

#include "content_builder/support/files.h"
#include "content_builder/support/handle.h"

namespace content_builder {
namespace {

// Entries carry a fixed date, so that the same content gives the same bytes.
constexpr time_t kEntryTime = 1'000'000'000;
constexpr double kPixelsPerInch = 96;

// The temporary handle frees the error after the exception has copied its message.
[[noreturn]] void Throw(GError* error) { throw std::runtime_error(Own(error, g_error_free)->message); }

RsvgRectangle OwnSize(RsvgHandle* drawing) {
  RsvgRectangle size{};
  rsvg_handle_set_dpi(drawing, kPixelsPerInch);
  if (rsvg_handle_get_intrinsic_size_in_pixels(drawing, &size.width, &size.height)) return size;

  gboolean has_view_box = false;
  rsvg_handle_get_intrinsic_dimensions(drawing, nullptr, nullptr, nullptr, nullptr, &has_view_box, &size);
  if (!has_view_box) throw std::runtime_error("the SVG has neither a width and height nor a viewBox");
  // The viewBox lends its size but not its origin, since this rectangle also places the drawing on
  // the surface: `5 5 24 16` gives 24 by 16 at 0, 0.
  return {0, 0, size.width, size.height};
}

cairo_status_t AppendToString(void* string, const unsigned char* bytes, unsigned count) {
  static_cast<std::string*>(string)->append(reinterpret_cast<const char*>(bytes), count);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

std::string RasteriseSvg(std::string_view svg) {
  GError* error = nullptr;
  const auto drawing =
      Own(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
  if (!drawing) Throw(error);

  const RsvgRectangle size = OwnSize(drawing.get());
  // Rounding up keeps the last partial pixel: a width of 20.25 gives 21 columns.
  const auto surface =
      Own(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::ceil(size.width), std::ceil(size.height)),
          cairo_surface_destroy);
  const auto cairo = Own(cairo_create(surface.get()), cairo_destroy);
  if (!rsvg_handle_render_document(drawing.get(), cairo.get(), &size, &error)) Throw(error);

  std::string png;
  const cairo_status_t status = cairo_surface_write_to_png_stream(surface.get(), AppendToString, &png);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
  return png;
}

std::string Zip(const std::map<std::string, std::string>& entries) {
  const ScratchFolder scratch;
  const std::string path = scratch.File("archive.zip");
  auto archive = Own(zip_open(path.c_str(), ZIP_CREATE, nullptr), zip_discard);
  if (!archive) throw std::runtime_error("cannot create " + path);

  for (const auto& [name, bytes] : entries) {
    // The source points at the bytes without copying them, and they are read when the archive
    // closes, so `entries` must stay unchanged until then.
    auto source = Own(zip_source_buffer(archive.get(), bytes.data(), bytes.size(), 0), zip_source_free);
    const zip_int64_t index = zip_file_add(archive.get(), name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
    if (index < 0) throw std::runtime_error(name + ": " + zip_strerror(archive.get()));
    // A successful add hands the source to the archive, so the handle must let go or it would be
    // freed twice.
    source.release();
    zip_set_file_compression(archive.get(), index, ZIP_CM_STORE, 0);
    zip_file_set_mtime(archive.get(), index, kEntryTime, 0);
  }
  // Closing writes the file and, on success, frees the archive, hence the release below. On
  // failure the archive survives, so its message can be read and the handle discards it.
  if (zip_close(archive.get()) != 0) throw std::runtime_error(zip_strerror(archive.get()));
  archive.release();
  return ReadFile(path);
}

std::string XmlText(const pugi::xml_document& document) {
  std::ostringstream text;
  document.save(text, "  ");
  return text.str();
}

}  // namespace content_builder
