/*
 * Encodes interleaved samples as variable-bitrate Vorbis. Samples are handed over in blocks, the
 * encoder turns them into packets, the Ogg stream gathers packets into pages, and WritePages puts
 * the pages into the file. The three header packets must come first, and a write of zero samples
 * must come last to end the stream. The result is true only if each write and the final close
 * succeeded.
 */
#include "OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>

namespace Tintwell::Sound {

namespace {

constexpr int STREAM_SERIAL = 0x54574C;  // fixed: reproducible files
constexpr int BLOCK = 4096;

// With flush set, partly filled pages are forced out too; without it, pages wait until they are
// full enough, which keeps the overhead low.
bool WritePages(ogg_stream_state* os, std::FILE* out, bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(os, &page) : ogg_stream_pageout(os, &page)) {
        if (std::fwrite(page.header, 1, page.header_len, out) != static_cast<std::size_t>(page.header_len))
            return false;
        if (std::fwrite(page.body, 1, page.body_len, out) != static_cast<std::size_t>(page.body_len))
            return false;
    }
    return true;
}

}  // namespace

bool WriteOggVorbis(const std::string& path, const std::vector<float>& interleaved, int channels,
                    float quality) {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr) return false;
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, channels, SAMPLE_RATE, quality) != 0) {
        vorbis_info_clear(&vi);
        std::fclose(out);
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "ENCODER", "tintwell_sounds");
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, STREAM_SERIAL);
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    // Vorbis audio has to begin on a fresh page, so the headers are flushed out before the first
    // samples.
    bool ok = WritePages(&os, out, true);
    // Needs at least one channel; samples left over from an incomplete last frame are ignored.
    const std::size_t frames = interleaved.size() / static_cast<std::size_t>(channels);
    std::size_t done = 0;
    bool ended = false;
    while (ok && !ended) {
        // 10000 frames go in as 4096, 4096 and 1808; the next round gets 0 and ends the stream.
        const int n = static_cast<int>(std::min<std::size_t>(BLOCK, frames - done));
        if (n == 0) {
            vorbis_analysis_wrote(&vd, 0);
        } else {
            // libvorbis wants one array per channel, so the samples are separated here.
            float** buffer = vorbis_analysis_buffer(&vd, n);
            for (int i = 0; i < n; ++i) {
                for (int c = 0; c < channels; ++c)
                    buffer[c][i] = interleaved[(done + i) * channels + c];
            }
            vorbis_analysis_wrote(&vd, n);
            done += static_cast<std::size_t>(n);
        }
        // One write may complete no block or several, so the encoder is drained each time.
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet)) {
                ogg_stream_packetin(&os, &packet);
                ok = ok && WritePages(&os, out, false);
                if (packet.e_o_s) ended = true;
            }
        }
        if (n == 0) ended = true;
    }
    ok = ok && WritePages(&os, out, true);
    // The encoder state refers to the vorbis_info, so that is cleared last.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    // fclose stands first so that the file is closed even after an earlier failure.
    return std::fclose(out) == 0 && ok;
}

}  // namespace Tintwell::Sound
