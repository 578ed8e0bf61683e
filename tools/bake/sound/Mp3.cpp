#include "bake/sound/Mp3.h"

#include <lame/lame.h>

#include <memory>
#include <mutex>
#include <stdexcept>

namespace bake::sound {
namespace {

using Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

int checked(int result) {
    if (result < 0)
        throw std::runtime_error("the MP3 encoder failed with code " + std::to_string(result));
    return result;
}

Encoder openEncoder(int channels) {
    // Setting up fills tables that all encoders share.
    static std::mutex setUp;
    const std::scoped_lock lock(setUp);

    Encoder encoder(lame_init(), lame_close);
    lame_set_num_channels(encoder.get(), channels);
    lame_set_in_samplerate(encoder.get(), kSampleRate);
    lame_set_out_samplerate(encoder.get(), kSampleRate);
    lame_set_VBR(encoder.get(), vbr_default);
    lame_set_VBR_q(encoder.get(), 3);
    checked(lame_init_params(encoder.get()));
    return encoder;
}

} // namespace

std::string encodeMp3(const Audio& audio) {
    const Encoder encoder = openEncoder(static_cast<int>(audio.channels.size()));
    const int frames = static_cast<int>(audio.frames());
    const int capacity = frames + frames / 4 + 2 * 7200; // LAME's worst case, for the sound and for the flush
    std::vector<unsigned char> bytes(capacity);

    int size = checked(lame_encode_buffer_ieee_float(encoder.get(), audio.channels.front().data(),
                                                     audio.channels.back().data(), frames, bytes.data(), capacity));
    size += checked(lame_encode_flush(encoder.get(), bytes.data() + size, capacity - size));
    // The first frame was left blank for this tag, which tells a decoder how much padding to drop at each end.
    lame_get_lametag_frame(encoder.get(), bytes.data(), size);
    return {bytes.begin(), bytes.begin() + size};
}

} // namespace bake::sound
