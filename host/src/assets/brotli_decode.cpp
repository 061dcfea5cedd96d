#include "assets/brotli_decode.hpp"

#include <brotli/decode.h>

namespace solvane::assets {

Result<std::string> brotli_decode(std::span<const std::uint8_t> compressed, std::size_t original_size) {
    std::string out(original_size, '\0');
    std::size_t decoded_size = original_size;
    const auto status = BrotliDecoderDecompress(compressed.size(), compressed.data(), &decoded_size,
                                                reinterpret_cast<std::uint8_t*>(out.data()));
    if (status != BROTLI_DECODER_RESULT_SUCCESS || decoded_size != original_size) {
        return failure("embedded asset is corrupt");
    }
    return out;
}

}  // namespace solvane::assets
