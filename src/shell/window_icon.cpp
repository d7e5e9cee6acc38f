#include "shell/window_icon.h"

namespace zanto::shell {
namespace {

constexpr std::string_view kPicturePath = "/favicon.png";
constexpr int kIconSide = 32;

}  // namespace

QImage window_icon(const WebFiles& files) {
    const auto picture = files.serve(kPicturePath);
    // Unknown paths are answered with the host page; only the picture itself will do.
    if (!picture || picture->path != kPicturePath) {
        return {};
    }
    const QImage image = QImage::fromData(reinterpret_cast<const uchar*>(picture->body.data()),
                                          static_cast<int>(picture->body.size()))
                             .convertToFormat(QImage::Format_RGBA8888);
    if (image.isNull()) {
        return {};
    }
    return image.scaled(kIconSide, kIconSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

}  // namespace zanto::shell
