// Makes the compact country-shape extract that the map generator reads (tools/assetgen/data/countries.txt).
// Run by hand: node tools/geo/extract.mjs <countries-50m.json> <output file>
import { readFileSync, writeFileSync } from "node:fs";

const [, , inputPath, outputPath] = process.argv;
if (!inputPath || !outputPath) {
    console.error("usage: node extract.mjs countries-50m.json countries.txt");
    process.exit(2);
}

// Coordinates are kept in hundredths of a degree; simplification tolerance in the same unit.
const GRID = 100;
const TOLERANCE = 2;
// Polygons smaller than this (square degrees) vanish even on the largest-scale map.
const MIN_POLYGON_AREA = 0.004;
// Antarctica lies below the bottom edge of every map.
const DROPPED = new Set(["Antarctica"]);

const topology = JSON.parse(readFileSync(inputPath, "utf8"));
const { scale, translate } = topology.transform;

// TopoJSON arcs are quantised and delta-encoded: decode to whole hundredths of a degree.
const arcs = topology.arcs.map((arc) => {
    let x = 0, y = 0;
    const points = [];
    for (const [dx, dy] of arc) {
        x += dx;
        y += dy;
        const point = [Math.round((x * scale[0] + translate[0]) * GRID),
                       Math.round((y * scale[1] + translate[1]) * GRID)];
        const last = points[points.length - 1];
        if (!last || last[0] !== point[0] || last[1] !== point[1]) points.push(point);
    }
    return points;
});

function arcPoints(index) {
    return index >= 0 ? arcs[index] : arcs[~index].slice().reverse();
}

function ringArea(ring) {
    const points = ring.flatMap((index) => arcPoints(index));
    let twice = 0;
    for (let i = 0; i < points.length; i++) {
        const [x1, y1] = points[i], [x2, y2] = points[(i + 1) % points.length];
        twice += x1 * y2 - x2 * y1;
    }
    return Math.abs(twice) / 2 / (GRID * GRID);
}

// Features with their polygons (each a list of rings, each ring a list of arc references).
const features = [];
for (const geometry of topology.objects.countries.geometries) {
    const name = geometry.properties.name;
    if (DROPPED.has(name) || !geometry.arcs) continue;
    const polygons = geometry.type === "Polygon" ? [geometry.arcs] : geometry.arcs;
    const kept = polygons.filter((polygon) => ringArea(polygon[0]) >= MIN_POLYGON_AREA);
    if (kept.length) features.push({ name, polygons: kept });
}
features.sort((a, b) => (a.name < b.name ? -1 : a.name > b.name ? 1 : 0));

function perpendicularDistance([px, py], [ax, ay], [bx, by]) {
    const dx = bx - ax, dy = by - ay;
    const length = Math.hypot(dx, dy);
    if (length === 0) return Math.hypot(px - ax, py - ay);
    return Math.abs(dx * (ay - py) - dy * (ax - px)) / length;
}

// Douglas-Peucker on one open polyline; the end points always stay, so shared borders still meet.
function simplifyOpen(points) {
    const keep = new Uint8Array(points.length);
    keep[0] = keep[points.length - 1] = 1;
    const stack = [[0, points.length - 1]];
    while (stack.length) {
        const [first, last] = stack.pop();
        let farthest = -1, distance = TOLERANCE;
        for (let i = first + 1; i < last; i++) {
            const d = perpendicularDistance(points[i], points[first], points[last]);
            if (d > distance) { distance = d; farthest = i; }
        }
        if (farthest < 0) continue;
        keep[farthest] = 1;
        stack.push([first, farthest], [farthest, last]);
    }
    return points.filter((_, i) => keep[i]);
}

// A closed arc (an island's coast) is split at its farthest point so that it keeps its shape.
function simplifyArc(points) {
    if (points.length < 3) return points;
    const [sx, sy] = points[0], [ex, ey] = points[points.length - 1];
    if (sx !== ex || sy !== ey) return simplifyOpen(points);
    let farthest = 1, distance = -1;
    for (let i = 1; i < points.length - 1; i++) {
        const d = Math.hypot(points[i][0] - sx, points[i][1] - sy);
        if (d > distance) { distance = d; farthest = i; }
    }
    const first = simplifyOpen(points.slice(0, farthest + 1));
    const second = simplifyOpen(points.slice(farthest));
    const ring = first.concat(second.slice(1));
    return ring.length >= 4 ? ring : points;
}

// Renumber the arcs that the kept polygons use, in order of first use.
const newIndex = new Map();
const usedArcs = [];
function reference(index) {
    const original = index >= 0 ? index : ~index;
    if (!newIndex.has(original)) {
        newIndex.set(original, usedArcs.length);
        usedArcs.push(simplifyArc(arcs[original]));
    }
    const renumbered = newIndex.get(original);
    return index >= 0 ? renumbered : ~renumbered;
}
const featureLines = features.map(({ name, polygons }) => {
    const polygonLines = polygons.map((rings) =>
        "p " + rings.map((ring) => ring.map(reference).join(" ")).join(" / "));
    return [`c ${name}`, ...polygonLines].join("\n");
});

const arcLines = usedArcs.map((points) => {
    const values = [points[0][0], points[0][1]];
    for (let i = 1; i < points.length; i++) {
        values.push(points[i][0] - points[i - 1][0], points[i][1] - points[i - 1][1]);
    }
    return values.join(" ");
});

const header = [
    "# Country shapes: Natural Earth 4.1.0 (public domain) from the npm package world-atlas 2.0.2",
    "# (ISC licence), file countries-50m.json. Made by tools/geo/extract.mjs; see tools/geo/README.md.",
    "# Coordinates in hundredths of a degree (longitude, latitude); each arc: first point, then deltas.",
    "# 'c NAME' starts a country; 'p' lines are its polygons: rings of arc numbers separated by '/',",
    "# outer ring first; a negative number -n-1 is arc n reversed.",
];
writeFileSync(outputPath, [...header, `arcs ${arcLines.length}`, ...arcLines,
                           `countries ${features.length}`, ...featureLines, ""].join("\n"));
console.log(`${features.length} countries, ${arcLines.length} arcs, ` +
            `${usedArcs.reduce((n, a) => n + a.length, 0)} points`);
