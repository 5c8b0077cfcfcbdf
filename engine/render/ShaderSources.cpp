#include "engine/render/ShaderSources.h"

namespace engine::shaders {

// Light and fog are worked out per vertex: the scenery is low-poly with flat faces and the
// ground's normals change slowly, and it keeps the per-pixel work (the costly part under a
// software rasteriser) down to the texture fetches. TEXTURED is defined for ground materials.
const char* const kLitVertex = R"(
precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec4 uColor;
uniform float uLit;
uniform float uSpecular;
uniform float uSpecularFromVertex;  // batched meshes carry their material's specular in alpha
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uCameraPosition;
uniform vec3 uFog;  // start, end, strongest amount
uniform vec3 uFogColor;
#ifdef CLIP_PLANES
uniform vec4 uClipPlanes[2];  // world space; the parts below them are hidden by nearer surfaces
out float gl_ClipDistance[2];
#endif
#ifdef TEXTURED
out vec2 vUv;
out float vTopWeight;
out vec3 vScale;   // multiplies the texture colour
#endif
out vec3 vOffset;  // added after
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec3 n = normalize(uNormalMatrix * aNormal);
    float diffuse = max(dot(n, -uLightDirection), 0.0);
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    vec3 toEye = normalize(uCameraPosition - world.xyz);
    vec3 halfway = normalize(toEye - uLightDirection);
    vec3 light = mix(vec3(1.0), ambient + uLightColor * diffuse, uLit);
    float specularAmount = mix(uSpecular, aColor.a, uSpecularFromVertex);
    vec3 specular = uLightColor * (specularAmount * uLit) * pow(max(dot(n, halfway), 0.0), 24.0);
    float fog = clamp((distance(world.xyz, uCameraPosition) - uFog.x) / (uFog.y - uFog.x), 0.0, 1.0) * uFog.z;
    // colour = mix(albedo * light + specular, fogColour, fog), split into what multiplies the
    // texture and what is added, so the fragment stage does one multiply-add.
    vec3 scale = aColor.rgb * uColor.rgb * light * (1.0 - fog);
    vec3 offset = specular * (1.0 - fog) + uFogColor * fog;
#ifdef TEXTURED
    vUv = aUv;
    vTopWeight = aColor.a;
    vScale = scale;
    vOffset = offset;
#else
    vOffset = scale + offset;
#endif
#ifdef CLIP_PLANES
    gl_ClipDistance[0] = dot(uClipPlanes[0], world);
    gl_ClipDistance[1] = dot(uClipPlanes[1], world);
#endif
    gl_Position = uViewProjection * world;
}
)";

// The body texture, with the top texture weighted in by the vertex alpha; the top texture's
// alpha is a noise mask that frays the boundary, like turf hanging over a bank.
const char* const kLitFragment = R"(
precision highp float;
#ifdef TEXTURED
in vec2 vUv;
in float vTopWeight;
in vec3 vScale;
uniform sampler2D uBody;
uniform sampler2D uTop;
#endif
in vec3 vOffset;
uniform float uAlpha;  // below 1 only in the translucent pass
out vec4 fragColor;
void main() {
#if defined(TEXTURED) && defined(SINGLE_TEXTURE)
    fragColor = vec4(texture(uBody, vUv).rgb * vScale + vOffset, uAlpha);
#elif defined(TEXTURED)
    vec4 body = texture(uBody, vUv);
    vec4 top = texture(uTop, vUv);
    float topWeight = smoothstep(0.35, 0.65, vTopWeight + (top.a - 0.5) * 0.6);
    fragColor = vec4(mix(body.rgb, top.rgb, topWeight) * vScale + vOffset, uAlpha);
#else
    fragColor = vec4(vOffset, uAlpha);
#endif
}
)";

// A strip of bands across the screen at the far plane, its colours worked out per vertex from
// the view direction (exact for a camera without roll); drawn after the opaque meshes so the
// depth test leaves only the pixels the scene did not cover.
const char* const kSkyVertex = R"(
precision highp float;
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
uniform vec3 uGlowColor;
uniform float uBands;
out vec3 vColor;
void main() {
    float row = float(gl_VertexID / 2);
    vec2 p = vec2(float(gl_VertexID % 2) * 2.0 - 1.0, row / uBands * 2.0 - 1.0);
    vec4 far = uInverseViewProjection * vec4(0.0, p.y, 1.0, 1.0);
    float h = normalize(far.xyz / far.w - uCameraPosition).y;
    vec3 color;
    if (h >= 0.0) color = mix(uHorizon, uTop, pow(smoothstep(0.0, 0.55, h), 0.7));
    else color = mix(uHorizon, uBottom, smoothstep(0.0, 0.25, -h));
    color += uGlowColor * 0.12 * exp(-abs(h) * 14.0);  // a warm haze just above the horizon
    vColor = color;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(
precision highp float;
in vec3 vColor;
out vec4 fragColor;
void main() { fragColor = vec4(vColor, 1.0); }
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
uniform bool uPlainModes;  // the run holds textured, glyph and flat quads only (most of the UI)
void main() {
    vec4 t = texture(uTexture, vUv);
    vec4 c;
    if (uPlainModes) {
        // A select, not a chain of branches, which a software rasteriser would run in full for
        // every pixel; the uniform branch costs nothing there.
        c = vColor * (vMode < 0.5 ? t : vMode < 1.5 ? vec4(1.0, 1.0, 1.0, t.r) : vec4(1.0));
    } else if (vMode < 0.5) {
        c = t * vColor;
    } else if (vMode < 1.5) {
        c = vec4(vColor.rgb, vColor.a * t.r);
    } else if (vMode < 2.5) {
        // The tint is greyed too: a white sprite tinted green must come out grey, not green.
        vec4 tinted = t * vColor;
        float grey = dot(tinted.rgb, vec3(0.299, 0.587, 0.114));
        c = vec4(vec3(grey), tinted.a);
    } else if (vMode < 4.5) {
        float r = length(vUv * 2.0 - 1.0);
        float edge = vMode < 3.5 ? 1.0 - smoothstep(0.55, 1.0, r) : 1.0 - smoothstep(0.0, 1.0, r);
        c = vec4(vColor.rgb, vColor.a * edge);
    } else if (vMode < 5.5) {
        c = vColor;
    } else {
        c = vec4(vec3(dot(vColor.rgb, vec3(0.299, 0.587, 0.114))), vColor.a);
    }
    if (c.a <= 0.002) discard;
    fragColor = c;
}
)";

}  // namespace engine::shaders
