#include <algorithm>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include "engine/image/bitmap.h"
#include "engine/video/decoder_module.h"
#include "engine/video/video_stream.h"

namespace engine {
namespace {

/// A few bytes of a download can claim any size.
constexpr std::int64_t MaxPixels = 4096 * 4096;
constexpr double FallbackFrameSeconds = 1.0 / 30;

class LibavStream final : public IVideoStream {
public:
    LibavStream() = default;
    LibavStream(const LibavStream&) = delete;

    ~LibavStream() override {
        sws_freeContext(scaler);
        av_frame_free(&converted);
        av_frame_free(&next);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        avformat_close_input(&file);
    }

    bool Open(const std::string& path) {
        // The container is named, not guessed: a playlist could point at other files, or at the network.
        if (avformat_open_input(&file, ("file:" + path).c_str(), av_find_input_format("mp4"), nullptr) < 0)
            return false;
        const AVCodec* decoder = nullptr;
        const int index = av_find_best_stream(file, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
        if (index < 0) return false;
        stream = file->streams[index];
        codec = avcodec_alloc_context3(decoder);
        codec->max_pixels = MaxPixels;
        return avcodec_parameters_to_context(codec, stream->codecpar) >= 0 &&
               avcodec_open2(codec, decoder, nullptr) >= 0;
    }

    double Duration() const override { return Seconds(std::max<std::int64_t>(stream->duration, 0)); }

    std::optional<double> DecodeFrame() override {
        int status = 0;
        while ((status = avcodec_receive_frame(codec, next)) == AVERROR(EAGAIN)) {
            if (!Feed()) return std::nullopt;
        }
        if (status < 0) return std::nullopt;
        std::swap(frame, next);
        frameEnd += frame->pkt_duration > 0 ? Seconds(frame->pkt_duration) : FallbackFrameSeconds;
        return frameEnd;
    }

    void CopyFrame(Bitmap& target) override {
        if (!frame->data[0] || !Convert(target.width, target.height)) return;
        for (int y = 0; y < target.height; ++y) {
            const auto* row =
                reinterpret_cast<const std::uint32_t*>(converted->data[0] + y * converted->linesize[0]);
            std::copy_n(row, target.width, target.pixels.begin() + y * target.width);
        }
    }

private:
    double Seconds(std::int64_t ticks) const {
        return static_cast<double>(ticks) * av_q2d(stream->time_base);
    }

    /// Gives the decoder the next packet of the video; at the end of the file, tells it to give up the
    /// pictures that it holds back.
    bool Feed() {
        do {
            av_packet_unref(packet);
            if (av_read_frame(file, packet) < 0) return avcodec_send_packet(codec, nullptr) >= 0;
        } while (packet->stream_index != stream->index);
        return avcodec_send_packet(codec, packet) >= 0;
    }

    /// Into a frame of the library's own, since the scaler may write past the end of a row.
    bool Convert(int width, int height) {
        scaler = sws_getCachedContext(scaler, frame->width, frame->height,
                                      static_cast<AVPixelFormat>(frame->format), width, height,
                                      AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (converted->width != width || converted->height != height) av_frame_unref(converted);
        return scaler && sws_scale_frame(scaler, converted, frame) >= 0;
    }

    AVFormatContext* file = nullptr;
    AVStream* stream = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    AVFrame* next = av_frame_alloc();  ///< A failed decoding empties it, and must not cost the last picture.
    AVFrame* converted = av_frame_alloc();
    double frameEnd = 0;
};

IVideoStream* OpenFile(const char* path) {
    av_log_set_level(AV_LOG_QUIET);
    auto stream = std::make_unique<LibavStream>();
    return stream->Open(path) ? stream.release() : nullptr;
}

}  // namespace
}  // namespace engine

extern "C" [[gnu::visibility("default")]] engine::IVideoStream* forecourt_open_video_file(const char* path) {
    static_assert(std::is_same_v<decltype(&forecourt_open_video_file), engine::DecoderEntry>);
    static_assert(std::string_view(engine::DecoderEntryName) == __func__);
    return engine::OpenFile(path);
}
