/*
 * Turns drawn pictures into a video file through FFmpeg. WriteClip draws one picture to learn the
 * size, then hands each frame to a ClipWriter, which converts it to the encoder's pixel format,
 * encodes it and writes the packets that come out. Finish must follow the last frame, since the
 * encoder may still hold some back.
 */
#include "clip_writer.h"

#include <algorithm>
#include <map>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include "base/error.h"

namespace campaign_art {
namespace {

// FFmpeg reports errors as negative numbers; zero and above are success.
void Require(int status) {
    if (status < 0) throw base::Error("The encoder failed with status " + std::to_string(status) + ".");
}

/// Gives the frame a palette of the picture's colours, dropping their low bits until there are few enough.
void Quantise(const engine::Bitmap& picture, AVFrame& frame) {
    // Masked colour to the first full colour seen with it and its palette index. A repeat changes
    // nothing, so the indices run 0, 1, 2 without gaps.
    std::map<std::uint32_t, std::pair<std::uint32_t, std::size_t>> shades;
    std::uint32_t mask = 0xFFFFFF;
    // Clears one more low bit of each channel: FFFFFF, FEFEFE, FCFCFC. The constant stops bits
    // that the shift carries into the next channel. It ends by C0C0C0 at the latest, which leaves
    // at most 64 colours.
    for (;; mask = mask << 1 & mask & 0xFEFEFE) {
        shades.clear();
        for (const std::uint32_t pixel : picture.pixels)
            shades.try_emplace(pixel & mask, pixel, shades.size());
        if (shades.size() <= AVPALETTE_COUNT) break;
    }
    auto* palette = reinterpret_cast<std::uint32_t*>(frame.data[1]);
    std::fill_n(palette, AVPALETTE_COUNT, 0xFF000000);
    // From RGBA bytes to opaque ARGB: 0xFF563412 is swapped to 0x123456FF, shifted to 0x00123456
    // and joined to the alpha already there.
    for (const auto& [_, shade] : shades) palette[shade.second] |= __builtin_bswap32(shade.first) >> 8;
    // A row of the frame may be padded, hence `linesize`. Nothing is scaled here, so the picture
    // must have the frame's size.
    for (int index = 0; index < picture.width * picture.height; ++index)
        frame.data[0][index / picture.width * frame.linesize[0] + index % picture.width] =
            shades[picture.pixels[index] & mask].second;
}

// Owns the FFmpeg objects, hence no copies. Call Add for each frame, then Finish once; the
// destructor only frees.
class ClipWriter {
public:
    ClipWriter(const std::string& path, int width, int height, int framesPerSecond) {
        Require(avformat_alloc_output_context2(&file, nullptr, nullptr, path.c_str()));
        const AVCodec* encoder = avcodec_find_encoder(file->oformat->video_codec);
        codec = avcodec_alloc_context3(encoder);
        frame->width = codec->width = width;
        frame->height = codec->height = height;
        frame->format = codec->pix_fmt =
            encoder->id == AV_CODEC_ID_GIF ? AV_PIX_FMT_PAL8 : AV_PIX_FMT_YUV420P;
        codec->time_base = {1, framesPerSecond};
        // Puts the codec's parameters in the file's header, as MP4 needs. It must be set before
        // the encoder opens, and the parameters copied to the stream after.
        codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        // Each encoder ignores the other's option.
        av_opt_set(codec->priv_data, "crf", "27", 0);
        av_opt_set(codec->priv_data, "gifflags", "0", 0);
        Require(avcodec_open2(codec, encoder, nullptr));
        Require(av_frame_get_buffer(frame, 0));

        stream = avformat_new_stream(file, nullptr);
        stream->time_base = codec->time_base;
        Require(avcodec_parameters_from_context(stream->codecpar, codec));
        Require(avio_open(&file->pb, path.c_str(), AVIO_FLAG_WRITE));
        Require(avformat_write_header(file, nullptr));
    }

    ClipWriter(const ClipWriter&) = delete;

    ~ClipWriter() {
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&codec);
        avio_closep(&file->pb);
        avformat_free_context(file);
    }

    void Add(const engine::Bitmap& picture) {
        // The encoder may still refer to the last frame's buffer, which must not be overwritten.
        Require(av_frame_make_writable(frame));
        codec->pix_fmt == AV_PIX_FMT_PAL8 ? Quantise(picture, *frame) : Convert(picture);
        frame->pts = frameCount++;
        Encode(frame);
    }

    void Finish() {
        // A null frame drains the encoder, which takes no more frames after it.
        Encode(nullptr);
        Require(av_write_trailer(file));
    }

private:
    void Convert(const engine::Bitmap& picture) {
        SwsContext* scaler =
            sws_getContext(picture.width, picture.height, AV_PIX_FMT_RGBA, frame->width, frame->height,
                           codec->pix_fmt, SWS_BICUBIC, nullptr, nullptr, nullptr);
        const std::uint8_t* planes[4] = {reinterpret_cast<const std::uint8_t*>(picture.pixels.data())};
        const int strides[4] = {4 * picture.width};
        sws_scale(scaler, planes, strides, 0, picture.height, frame->data, frame->linesize);
        sws_freeContext(scaler);
    }

    void Encode(const AVFrame* next) {
        Require(avcodec_send_frame(codec, next));
        // A frame may yield no packet or several. A negative status ends the loop, as when the
        // encoder wants more input or is drained.
        while (avcodec_receive_packet(codec, packet) >= 0) {
            packet->duration = 1;
            // Writing the header may change the stream's time base. From 1/24 to 1/12288, frame 3
            // becomes 1536, and the duration of 1 becomes 512.
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            Require(av_interleaved_write_frame(file, packet));
        }
    }

    AVFormatContext* file = nullptr;
    AVCodecContext* codec = nullptr;
    AVStream* stream = nullptr;
    AVFrame* frame = av_frame_alloc();
    AVPacket* packet = av_packet_alloc();
    int frameCount = 0;
};

}  // namespace

void WriteClip(const std::string& path, int frameCount, int framesPerSecond,
               const std::function<engine::Bitmap(float)>& draw) {
    av_log_set_level(AV_LOG_ERROR);
    const engine::Bitmap first = draw(0);
    ClipWriter writer(path, first.width, first.height, framesPerSecond);
    // The share never reaches 1: ten frames run from 0 to 0.9, so a looping clip does not show its
    // first picture twice.
    for (int index = 0; index < frameCount; ++index) writer.Add(draw(static_cast<float>(index) / frameCount));
    writer.Finish();
}

}  // namespace campaign_art
