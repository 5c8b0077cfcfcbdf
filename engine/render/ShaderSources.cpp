#include "engine/render/ShaderSources.h"

namespace engine::shaders {

const char* const kLitVertex = R"(
precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * world;
}
)";

// Body texture, with the top texture weighted in by the vertex alpha; the top texture's alpha is
// a noise mask that makes the boundary between them ragged, like turf hanging over a bank.
const char* const kLitFragment = R"(
precision highp float;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
uniform sampler2D uBody;
uniform sampler2D uTop;
uniform vec4 uColor;
uniform float uLit;
uniform float uSpecular;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec3 uFog;  // start, end, strongest amount
void main() {
    vec4 body = texture(uBody, vUv);
    vec4 top = texture(uTop, vUv);
    float topWeight = smoothstep(0.35, 0.65, vColor.a + (top.a - 0.5) * 0.6);
    vec3 albedo = mix(body.rgb, top.rgb, topWeight) * vColor.rgb * uColor.rgb;
    vec3 n = normalize(vNormal);
    float diffuse = max(dot(n, -uLightDirection), 0.0);
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    vec3 toEye = normalize(uCameraPosition - vWorld);
    vec3 halfway = normalize(toEye - uLightDirection);
    vec3 lit = albedo * (ambient + uLightColor * diffuse)
             + uLightColor * uSpecular * pow(max(dot(n, halfway), 0.0), 24.0);
    vec3 color = mix(albedo, lit, uLit);
    float fog = clamp((distance(vWorld, uCameraPosition) - uFog.x) / (uFog.y - uFog.x), 0.0, 1.0) * uFog.z;
    fragColor = vec4(mix(color, uFogColor, fog), 1.0);
}
)";

// One triangle that covers the screen at the far plane; drawn after the opaque meshes so the
// depth test leaves only the pixels the scene did not cover.
const char* const kSkyVertex = R"(
precision highp float;
out vec2 vNdc;
void main() {
    vec2 p = vec2(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0);
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(
precision highp float;
in vec2 vNdc;
out vec4 fragColor;
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
uniform vec3 uGlowColor;
void main() {
    vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 direction = normalize(far.xyz / far.w - uCameraPosition);
    float h = direction.y;
    vec3 color;
    if (h >= 0.0) color = mix(uHorizon, uTop, pow(smoothstep(0.0, 0.55, h), 0.7));
    else color = mix(uHorizon, uBottom, smoothstep(0.0, 0.25, -h));
    // A warm haze just above the horizon.
    color += uGlowColor * 0.12 * exp(-abs(h) * 14.0);
    fragColor = vec4(color, 1.0);
}
)";

const char* const kSpriteVertex = R"(
precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aMode;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
out float vMode;
void main() {
    vUv = aUv;
    vColor = aColor;
    vMode = aMode;
    gl_Position = uMatrix * vec4(aPosition, 1.0);
}
)";

const char* const kSpriteFragment = R"(
precision highp float;
in vec2 vUv;
in vec4 vColor;
in float vMode;
out vec4 fragColor;
uniform sampler2D uTexture;
void main() {
    vec4 t = texture(uTexture, vUv);
    vec4 c;
    if (vMode < 0.5) {
        c = t * vColor;
    } else if (vMode < 1.5) {
        c = vec4(vColor.rgb, vColor.a * t.r);
    } else if (vMode < 2.5) {
        // The tint is greyed too: a white sprite tinted green must come out grey, not green.
        vec4 tinted = t * vColor;
        float grey = dot(tinted.rgb, vec3(0.299, 0.587, 0.114));
        c = vec4(vec3(grey), tinted.a);
    } else {
        float r = length(vUv * 2.0 - 1.0);
        float edge = vMode < 3.5 ? 1.0 - smoothstep(0.55, 1.0, r) : 1.0 - smoothstep(0.0, 1.0, r);
        c = vec4(vColor.rgb, vColor.a * edge);
    }
    if (c.a <= 0.002) discard;
    fragColor = c;
}
)";

}  // namespace engine::shaders
