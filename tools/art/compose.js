#!/usr/bin/env node
// Builds every picture listed in art_map.csv: takes the icon (Fluent Emoji Flat or one of
// our own SVGs), adds tint, frame, badge and number, writes the composed SVG into a work
// folder and rasterises it with rsvg-convert. A picture is redrawn only when its composed
// SVG differs from the last run or its PNG is missing, so an unchanged build costs nothing.
//
// usage: node compose.js --map art_map.csv --icons icons.json --svg-dir svg
//                        --out <resources dir> --work <work dir> [--rsvg rsvg-convert]
//                        [--stamp file] [--jobs 2]
'use strict';

const fs = require('fs');
const path = require('path');
const { execFile } = require('child_process');

const INK = '#2B1D12';          // outline of badges and frames, reads on every background
const FONT = 'Bebas Neue';
const CANVAS = 256;             // item pictures are drawn on a 256 x 256 canvas

function parseArgs(argv) {
  const args = { rsvg: 'rsvg-convert', jobs: 2 };
  for (let i = 2; i < argv.length; i += 2) {
    const key = argv[i].replace(/^--/, '');
    if (argv[i + 1] === undefined) throw new Error('missing value for ' + argv[i]);
    args[key.replace(/-(.)/g, (_, c) => c.toUpperCase())] = argv[i + 1];
  }
  for (const need of ['map', 'icons', 'svgDir', 'out', 'work'])
    if (!args[need]) throw new Error('missing --' + need.replace(/[A-Z]/g, c => '-' + c.toLowerCase()));
  return args;
}

// The mapping is plain CSV without quoting: no field needs a comma.
function readMap(file) {
  const lines = fs.readFileSync(file, 'utf8').split(/\r?\n/);
  let header = null;
  const rows = [];
  lines.forEach((line, index) => {
    if (line.trim() === '' || line.startsWith('#')) return;
    const fields = line.split(',').map(f => f.trim());
    if (!header) { header = fields; return; }
    if (fields.length !== header.length)
      throw new Error(`${file}:${index + 1}: expected ${header.length} fields, found ${fields.length}`);
    const row = { line: index + 1 };
    header.forEach((name, i) => { row[name] = fields[i]; });
    rows.push(row);
  });
  const seen = new Set();
  for (const row of rows) {
    if (seen.has(row.path)) throw new Error(`${file}:${row.line}: duplicate path ${row.path}`);
    seen.add(row.path);
  }
  return rows;
}

class IconSource {
  constructor(iconsFile, svgDir) {
    this._set = JSON.parse(fs.readFileSync(iconsFile, 'utf8'));
    this._svgDir = svgDir;
    this._embedCount = 0;
  }

  // Returns { w, h, body } with every id made unique, so that several icons can share one SVG.
  // A source is kind:name followed by modifiers, each after a colon (see applyModifiers).
  Get(source) {
    const [kind, name, ...modifiers] = source.split(':');
    let art;
    if (kind === 'fluent') art = this._fluent(name);
    else if (kind === 'svg') art = this._ownSvg(name);
    else throw new Error('unknown icon source ' + source);
    return this._uniqueIds(applyModifiers(art, modifiers, source));
  }

  _fluent(name) {
    let hFlip = false;
    let entry = this._set.icons[name];
    if (!entry && this._set.aliases && this._set.aliases[name]) {
      const alias = this._set.aliases[name];
      hFlip = !!alias.hFlip;
      entry = this._set.icons[alias.parent];
    }
    if (!entry) throw new Error('no icon named ' + name);
    return {
      w: entry.width || this._set.width || 16,
      h: entry.height || this._set.height || 16,
      body: entry.body,
      hFlip: hFlip !== !!entry.hFlip,
    };
  }

  _ownSvg(name) {
    const file = path.join(this._svgDir, name);
    const text = fs.readFileSync(file, 'utf8');
    const match = text.match(/<svg\b([^>]*)>([\s\S]*)<\/svg>/);
    if (!match) throw new Error(file + ': not an SVG');
    const viewBox = match[1].match(/viewBox="\s*([-\d.]+)[\s,]+([-\d.]+)[\s,]+([-\d.]+)[\s,]+([-\d.]+)\s*"/);
    if (!viewBox) throw new Error(file + ': needs a viewBox');
    // Placeholders let our own drawings place icons of the set or other drawings of ours:
    // <!--icon:NAME[:modifiers] x y size [degrees]-->, NAME a Fluent icon or a file.svg here.
    const body = match[2].replace(/<!--\s*icon:(\S+)\s+([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)(?:\s+([-\d.]+))?\s*-->/g,
      (_, icon, x, y, size, degrees) => {
        const source = /^[\w-]+\.svg(:|$)/.test(icon) ? 'svg:' + icon : 'fluent:' + icon;
        const placed = this._place(this.Get(source), +x, +y, +size, +size);
        if (!degrees) return placed;
        const c = [+x + +size / 2, +y + +size / 2];
        return `<g transform="rotate(${+degrees} ${c[0]} ${c[1]})">${placed}</g>`;
      });
    return { w: +viewBox[3], h: +viewBox[4], body, hFlip: false };
  }

  _uniqueIds(art) {
    const prefix = 'e' + (this._embedCount++) + '_';
    const body = art.body
      .replace(/\bid="([^"]+)"/g, (_, id) => `id="${prefix}${id}"`)
      .replace(/url\(#([^)]+)\)/g, (_, id) => `url(#${prefix}${id})`)
      .replace(/href="#([^"]+)"/g, (_, id) => `href="#${prefix}${id}"`);
    return { ...art, body };
  }

  // The icon as a nested <svg> filling the box x, y, w, h.
  _place(art, x, y, w, h) {
    const inner = art.hFlip
      ? `<g transform="translate(${art.w} 0) scale(-1 1)">${art.body}</g>` : art.body;
    return `<svg x="${x}" y="${y}" width="${w}" height="${h}" viewBox="0 0 ${art.w} ${art.h}">${inner}</svg>`;
  }

  Place(art, x, y, w, h) { return this._place(art, x, y, w, h); }

  // Ids restart for every picture, so that a new row does not change the SVG of the others.
  StartPicture() { this._embedCount = 0; }
}

function hexToRgb(text) {
  let h = text.replace('#', '');
  if (h.length === 3) h = h.split('').map(c => c + c).join('');
  const v = parseInt(h, 16);
  return [(v >> 16) & 255, (v >> 8) & 255, v & 255];
}

function rgbToHex([r, g, b]) {
  return '#' + [r, g, b].map(c => Math.round(Math.max(0, Math.min(255, c))).toString(16).padStart(2, '0')).join('').toUpperCase();
}

function rgbToHsl([r, g, b]) {
  r /= 255; g /= 255; b /= 255;
  const max = Math.max(r, g, b), min = Math.min(r, g, b), l = (max + min) / 2;
  if (max === min) return [0, 0, l];
  const d = max - min;
  const s = l > 0.5 ? d / (2 - max - min) : d / (max + min);
  const h = max === r ? (g - b) / d + (g < b ? 6 : 0) : max === g ? (b - r) / d + 2 : (r - g) / d + 4;
  return [h / 6, s, l];
}

function hslToRgb([h, s, l]) {
  if (s === 0) return [l * 255, l * 255, l * 255];
  const q = l < 0.5 ? l * (1 + s) : l + s - l * s, p = 2 * l - q;
  const f = (t) => {
    t = (t + 1) % 1;
    if (t < 1 / 6) return p + (q - p) * 6 * t;
    if (t < 1 / 2) return q;
    if (t < 2 / 3) return p + (q - p) * (2 / 3 - t) * 6;
    return p;
  };
  return [f(h + 1 / 3) * 255, f(h) * 255, f(h - 1 / 3) * 255];
}

const COLOUR_LITERAL = /#(?:[0-9a-fA-F]{6}|[0-9a-fA-F]{3})\b/g;
const same = (a, b) => rgbToHex(hexToRgb(a)) === rgbToHex(hexToRgb(b));

// Modifiers recolour or change an icon before it is placed, so one icon of the set can
// become the picture a table name asks for:
//   flip           mirror it
//   hue=#RRGGBB    every coloured part takes that colour's hue (greys stay), keeping its
//                  lightness, so the shading survives
//   map=#A>#B      the colour A becomes B (exact); several map modifiers may follow
//   drop=#A        parts filled with A are left out
function applyModifiers(art, modifiers, source) {
  let body = art.body;
  let hFlip = art.hFlip;
  for (const modifier of modifiers) {
    const [name, value] = modifier.split('=');
    if (name === 'flip' && value === undefined) {
      hFlip = !hFlip;
    } else if (name === 'hue' && /^#[0-9a-fA-F]{6}$/.test(value || '')) {
      const [th, ts] = rgbToHsl(hexToRgb(value));
      body = body.replace(COLOUR_LITERAL, (c) => {
        const [, s, l] = rgbToHsl(hexToRgb(c));
        return s < 0.12 ? c : rgbToHex(hslToRgb([th, (s + ts) / 2, l]));
      });
    } else if (name === 'map' && /^#[0-9a-fA-F]{3,6}>#[0-9a-fA-F]{6}$/.test(value || '')) {
      const [from, to] = value.split('>');
      body = body.replace(COLOUR_LITERAL, (c) => same(c, from) ? to : c);
    } else if (name === 'drop' && /^#[0-9a-fA-F]{3,6}$/.test(value || '')) {
      const before = body;
      body = body.replace(/<path\b[^>]*\bfill="(#[0-9a-fA-F]{3,6})"[^>]*\/>/g, (element, c) => same(c, value) ? '' : element);
      if (body === before) throw new Error(`${source}: no part filled with ${value}`);
    } else {
      throw new Error('unknown icon modifier "' + modifier + '" in ' + source);
    }
  }
  return { ...art, body, hFlip };
}

function parseColour(text) {
  const m = /^#([0-9a-fA-F]{6})$/.exec(text);
  if (!m) throw new Error('bad colour ' + text);
  const v = parseInt(m[1], 16);
  return [(v >> 16) / 255, ((v >> 8) & 255) / 255, (v & 255) / 255];
}

// Tint "#RRGGBB:0.6" pulls the picture towards the colour by its brightness, keeping shading.
function tintFilter(id, tint) {
  const [colour, strengthText] = tint.split(':');
  const s = strengthText === undefined ? 0.5 : +strengthText;
  if (!(s >= 0 && s <= 1)) throw new Error('bad tint strength ' + tint);
  const [r, g, b] = parseColour(colour);
  const row = (c, own) => [0.299, 0.587, 0.114]
    .map((k, i) => ((i === own ? 1 - s : 0) + s * c * k).toFixed(4)).join(' ') + ' 0 0';
  return `<filter id="${id}" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" values="` +
    `${row(r, 0)} ${row(g, 1)} ${row(b, 2)} 0 0 0 1 0"/></filter>`;
}

const SHADOW = '<filter id="shadow" x="-20%" y="-20%" width="140%" height="140%" color-interpolation-filters="sRGB">' +
  '<feGaussianBlur in="SourceAlpha" stdDeviation="4"/><feOffset dx="0" dy="5" result="b"/>' +
  '<feFlood flood-color="#10170F" flood-opacity="0.45"/><feComposite in2="b" operator="in"/>' +
  '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>';

// Where the copies of an icon sit in the icon box: centre x, centre y, scale (back to front).
const COPY_LAYOUTS = {
  1: [[0.5, 0.5, 1]],
  2: [[0.36, 0.6, 0.72], [0.64, 0.4, 0.72]],
  3: [[0.5, 0.32, 0.6], [0.29, 0.66, 0.6], [0.71, 0.66, 0.6]],
  4: [[0.3, 0.3, 0.52], [0.7, 0.3, 0.52], [0.3, 0.7, 0.52], [0.7, 0.7, 0.52]],
  5: [[0.27, 0.27, 0.48], [0.73, 0.27, 0.48], [0.27, 0.73, 0.48], [0.73, 0.73, 0.48], [0.5, 0.5, 0.56]],
};

function frameMarkup(frame, colour) {
  switch (frame) {
    case 'none': return '';
    case 'glow1': case 'glow2': case 'glow3': {
      const tier = +frame.slice(4);
      const radius = [0, 96, 110, 124][tier];
      const alpha = [0, 0.45, 0.6, 0.75][tier];
      return `<radialGradient id="glow"><stop offset="0" stop-color="${colour}" stop-opacity="${alpha}"/>` +
        `<stop offset="0.6" stop-color="${colour}" stop-opacity="${alpha * 0.5}"/>` +
        `<stop offset="1" stop-color="${colour}" stop-opacity="0"/></radialGradient>` +
        `<circle cx="128" cy="128" r="${radius}" fill="url(#glow)"/>`;
    }
    case 'generator':
      return `<rect x="10" y="10" width="236" height="236" rx="46" fill="${colour}" fill-opacity="0.3" ` +
        `stroke="${INK}" stroke-width="20"/>` +
        `<rect x="10" y="10" width="236" height="236" rx="46" fill="none" stroke="${colour}" stroke-width="11"/>` +
        `<rect x="24" y="24" width="208" height="208" rx="34" fill="none" stroke="#FFFFFF" stroke-opacity="0.35" stroke-width="3"/>`;
    case 'detail':
      return `<rect x="14" y="14" width="228" height="228" rx="40" fill="${colour}" fill-opacity="0.16" ` +
        `stroke="${INK}" stroke-width="14" stroke-dasharray="30 16"/>` +
        `<rect x="14" y="14" width="228" height="228" rx="40" fill="none" stroke="${colour}" stroke-width="7" stroke-dasharray="30 16"/>`;
    default: throw new Error('unknown frame ' + frame);
  }
}

function starPath(cx, cy, outer, inner, points) {
  const pts = [];
  for (let i = 0; i < points * 2; ++i) {
    const r = i % 2 === 0 ? outer : inner;
    const a = -Math.PI / 2 + i * Math.PI / points;
    pts.push(`${(cx + r * Math.cos(a)).toFixed(1)},${(cy + r * Math.sin(a)).toFixed(1)}`);
  }
  return 'M' + pts.join('L') + 'Z';
}

// The badge grows with the chain: circle with a bronze rim, circle with a silver ring,
// shield with a gold rim, gold star. The board shows a picture at 112 px, so the digits
// are set at 80 (35 px there, above the game's 34 px minimum for text); the shapes are
// kept tight round them in the picture's corner.
const BRONZE = '#C07A43', SILVER = '#E3E8EE', GOLD = '#FFD54A';
const BADGE_FONT = 80;
function badgeMarkup(badge, number, colour) {
  if (badge === 'none') return '';
  const cx = 208, cy = 208;
  let shape, textY = cy + 28;
  switch (badge) {
    case 'circle':
      shape = `<circle cx="${cx}" cy="${cy}" r="42" fill="${colour}" stroke="${INK}" stroke-width="6"/>` +
        `<circle cx="${cx}" cy="${cy}" r="36.5" fill="none" stroke="${BRONZE}" stroke-width="4"/>`;
      break;
    case 'ring':
      shape = `<circle cx="${cx}" cy="${cy}" r="44" fill="${colour}" stroke="${INK}" stroke-width="6"/>` +
        `<circle cx="${cx}" cy="${cy}" r="37.5" fill="none" stroke="${SILVER}" stroke-width="6"/>`;
      break;
    case 'shield': {
      const d = `M${cx - 44},${cy - 44} L${cx + 44},${cy - 44} L${cx + 44},${cy + 4} ` +
        `Q${cx + 44},${cy + 36} ${cx},${cy + 46} Q${cx - 44},${cy + 36} ${cx - 44},${cy + 4} Z`;
      shape = `<path d="${d}" fill="${colour}" stroke="${INK}" stroke-width="6" stroke-linejoin="round"/>` +
        `<path d="${d}" fill="none" stroke="${GOLD}" stroke-width="6" transform="translate(${cx} ${cy}) scale(0.86) translate(${-cx} ${-cy})"/>`;
      textY = cy + 24;
      break;
    }
    case 'star':
      shape = `<path d="${starPath(cx - 4, cy - 2, 58, 40, 5)}" fill="#FFD54A" stroke="${INK}" stroke-width="6" stroke-linejoin="round"/>` +
        `<circle cx="${cx - 4}" cy="${cy + 2}" r="35" fill="${colour}"/>`;
      textY = cy + 30;
      break;
    default: throw new Error('unknown badge ' + badge);
  }
  if (number === '') return shape;
  if (!/^\d{1,2}$/.test(number)) throw new Error('bad number ' + number);
  const x = badge === 'star' ? cx - 4 : cx;
  // Drawn twice (outline, then fill) so every renderer shows the outline under the digits.
  const text = (extra) => `<text x="${x}" y="${textY}" text-anchor="middle" font-family="${FONT}" ` +
    `font-weight="bold" font-size="${BADGE_FONT}" ${extra}>${number}</text>`;
  return shape + text(`fill="none" stroke="${INK}" stroke-width="9" stroke-linejoin="round"`) +
    text('fill="#FFFFFF"');
}

function parseSize(text) {
  const m = /^(\d+)(?:x(\d+))?$/.exec(text);
  if (!m) throw new Error('bad size ' + text);
  return { w: +m[1], h: +(m[2] || m[1]) };
}

function compose(row, icons) {
  const size = parseSize(row.size);
  const copies = +(row.copies || 1);
  const layout = COPY_LAYOUTS[copies];
  if (!layout) throw new Error('copies must be 1 to 5');
  const plain = row.frame === 'none' && row.badge === 'none' && copies === 1 && row.tint === '' && !row.scale;
  const colour = row.colour === '' ? '#FFFFFF' : row.colour;
  icons.StartPicture();

  if (plain) {
    const art = icons.Get(row.source);
    return `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" ` +
      `width="${size.w}" height="${size.h}" viewBox="0 0 ${art.w} ${art.h}" preserveAspectRatio="xMidYMid meet">` +
      (art.hFlip ? `<g transform="translate(${art.w} 0) scale(-1 1)">${art.body}</g>` : art.body) + '</svg>';
  }
  if (size.w !== size.h) throw new Error('frames and badges need a square picture');

  const defs = [SHADOW];
  if (row.tint !== '') defs.push(tintFilter('tint', row.tint));
  const full = row.frame === 'generator' || row.frame === 'detail' ? { x: 36, y: 32, s: 184 } : { x: 16, y: 14, s: 224 };
  // Lower items of a chain are drawn smaller: the picture grows as the chain climbs.
  const scale = row.scale === undefined || row.scale === '' ? 1 : +row.scale;
  if (!(scale > 0.3 && scale <= 1.2)) throw new Error('bad scale ' + row.scale);
  const box = { x: full.x + full.s * (1 - scale) / 2, y: full.y + full.s * (1 - scale) * 0.6, s: full.s * scale };
  const placed = layout.map(([cx, cy, scale]) => {
    const s = box.s * scale;
    return icons.Place(icons.Get(row.source), box.x + cx * box.s - s / 2, box.y + cy * box.s - s / 2, s, s);
  }).join('');
  const iconGroup = row.tint !== ''
    ? `<g filter="url(#shadow)"><g filter="url(#tint)">${placed}</g></g>` : `<g filter="url(#shadow)">${placed}</g>`;

  return `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" ` +
    `width="${size.w}" height="${size.h}" viewBox="0 0 ${CANVAS} ${CANVAS}"><defs>${defs.join('')}</defs>` +
    frameMarkup(row.frame, colour) + iconGroup + badgeMarkup(row.badge, row.number, colour) + '</svg>';
}

function writeIfChanged(file, text) {
  if (fs.existsSync(file) && fs.readFileSync(file, 'utf8') === text) return false;
  fs.mkdirSync(path.dirname(file), { recursive: true });
  fs.writeFileSync(file, text);
  return true;
}

function rasterise(rsvg, svgFile, pngFile) {
  fs.mkdirSync(path.dirname(pngFile), { recursive: true });
  return new Promise((resolve, reject) => {
    execFile(rsvg, ['--format=png', '--output', pngFile, svgFile], (error, stdout, stderr) => {
      if (error) reject(new Error(`${rsvg} failed on ${svgFile}: ${stderr || error.message}`));
      else resolve();
    });
  });
}

// A picture whose row left the map goes away too; only files this tool made are touched.
function removeDropped(args, kept) {
  const walk = (dir) => fs.existsSync(dir) ? fs.readdirSync(dir, { withFileTypes: true }).flatMap(e =>
    e.isDirectory() ? walk(path.join(dir, e.name)) : [path.join(dir, e.name)]) : [];
  for (const svgFile of walk(args.work)) {
    if (!svgFile.endsWith('.svg')) continue;
    const rel = path.relative(args.work, svgFile).slice(0, -4).split(path.sep).join('/');
    if (kept.has(rel)) continue;
    fs.rmSync(svgFile);
    fs.rmSync(path.join(args.out, rel + '.png'), { force: true });
  }
}

async function main() {
  const args = parseArgs(process.argv);
  const rows = readMap(args.map);
  const icons = new IconSource(args.icons, args.svgDir);
  const todo = [];
  for (const row of rows) {
    let svg;
    try { svg = compose(row, icons); }
    catch (e) { throw new Error(`${args.map}:${row.line}: ${row.path}: ${e.message}`); }
    const svgFile = path.join(args.work, row.path + '.svg');
    const pngFile = path.join(args.out, row.path + '.png');
    if (writeIfChanged(svgFile, svg) || !fs.existsSync(pngFile)) todo.push([svgFile, pngFile]);
  }
  removeDropped(args, new Set(rows.map(r => r.path)));
  const jobs = Math.max(1, +args.jobs);
  let next = 0;
  const worker = async () => {
    while (next < todo.length) {
      const [svgFile, pngFile] = todo[next++];
      await rasterise(args.rsvg, svgFile, pngFile);
    }
  };
  await Promise.all(Array.from({ length: jobs }, worker));
  if (args.stamp) fs.writeFileSync(args.stamp, `${rows.length} pictures, ${todo.length} redrawn\n`);
  console.log(`art: ${rows.length} pictures, ${todo.length} redrawn`);
}

main().catch(e => { console.error('art: ' + e.message); process.exit(1); });
