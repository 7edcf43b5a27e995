// SPDX-License-Identifier: GPL-3.0-or-later
// Paints the efficiency graph's picture as the graph window does: its 721 x
// 529 pixel picture scaled 0 to 24 hours across and 0° to 180° down, each
// moment a column of 4 x 4 pixel dots, later dots over earlier ones, and the
// best-direction line in white where the picture is not black.
import type { GraphData, SeasonData } from "./engine.js";

export const PLOT_WIDTH = 721;
export const PLOT_HEIGHT = 529;
const DOT = 4;
const HALF = DOT / 2;
const WHITE = 0xffffffff;
const BLACK = 0xff000000;

// Nearest whole number, halves to even, as the window's pixel rounding.
function roundHalfEven(v: number): number {
  const r = Math.round(v);
  return r - v === 0.5 && r % 2 !== 0 ? r - 1 : r;
}

function pixel(value: number, area: number, scale: number): number {
  return roundHalfEven((value * area) / scale);
}

// 0xRRGGBB to the canvas's little-endian RGBA word.
export function canvasWord(rgb: number): number {
  return (0xff000000 | ((rgb & 0xff) << 16) | (rgb & 0xff00) | ((rgb >> 16) & 0xff)) >>> 0;
}

function bandWord(palette: Int32Array, band: number): number {
  return band < 0 ? BLACK : canvasWord(palette[band] ?? 0);
}

export function paintGraph(canvas: HTMLCanvasElement, data: GraphData, bestDirection: boolean): void {
  const w = PLOT_WIDTH;
  const h = PLOT_HEIGHT;
  canvas.width = w;
  canvas.height = h;
  const context = canvas.getContext("2d");
  if (!context) return;
  const image = context.createImageData(w, h);
  const words = new Uint32Array(image.data.buffer);
  words.fill(WHITE);
  const directions = data.directions.length;
  const rows = new Uint32Array(h);
  for (let c = 0; c < data.hours.length; ++c) {
    const cx = pixel(data.hours[c] ?? 0, w, 24);
    const l = Math.max(cx - HALF, 0);
    const r = Math.min(cx - HALF + DOT, w);
    if (l >= r) continue;
    let top = h;
    let bottom = 0;
    for (let i = 0; i < directions; ++i) {
      const cy = pixel(data.directions[i] ?? 0, h, 180);
      const t = Math.max(cy - HALF, 0);
      const b = Math.min(cy - HALF + DOT, h);
      if (t >= b) continue;
      rows.fill(bandWord(data.palette, data.bands[c * directions + i] ?? -1), t, b);
      top = Math.min(top, t);
      bottom = Math.max(bottom, b);
    }
    for (let y = top; y < bottom; ++y) {
      const word = rows[y] ?? 0;
      if (word === 0) continue;
      words.fill(word, y * w + l, y * w + r);
      rows[y] = 0;
    }
  }
  if (bestDirection && data.bestHours && data.bestDirections) {
    for (let s = 0; s < data.bestHours.length; ++s) {
      const x = pixel(data.bestHours[s] ?? 0, w, 24);
      const y = pixel(data.bestDirections[s] ?? 0, h, 180);
      if (x < 0 || x >= w || y < 0 || y >= h) continue;
      if (words[y * w + x] === BLACK) continue;
      for (let yy = Math.max(y - HALF, 0); yy < Math.min(y - HALF + DOT, h); ++yy)
        words.fill(WHITE, yy * w + Math.max(x - HALF, 0), yy * w + Math.min(x - HALF + DOT, w));
    }
  }
  context.putImageData(image, 0, 0);
}

// The 16-colour scale: one column per 0.2 % step.
export function paintScale(canvas: HTMLCanvasElement, data: GraphData): void {
  const n = data.scaleBands.length;
  canvas.width = n;
  canvas.height = 11;
  const context = canvas.getContext("2d");
  if (!context) return;
  const image = context.createImageData(n, 11);
  const words = new Uint32Array(image.data.buffer);
  for (let x = 0; x < n; ++x) {
    const word = bandWord(data.palette, data.scaleBands[x] ?? -1);
    for (let y = 0; y < 11; ++y) words[y * n + x] = word;
  }
  context.putImageData(image, 0, 0);
}

// The season picture: one row a day (2 to 24 pixels, fewer days taller),
// one pixel a moment, the dates down the left (grey outside the shower's
// activity, the peak day red and framed in white), hours along the bottom.
export function paintSeason(canvas: HTMLCanvasElement, data: SeasonData): void {
  const days = data.dates.length;
  const columns = data.columns;
  const row = Math.min(24, Math.max(2, Math.floor(528 / Math.max(days, 1))));
  const left = 84;
  const bottom = 18;
  canvas.width = left + columns + 12;
  canvas.height = days * row + bottom;
  const context = canvas.getContext("2d");
  if (!context) return;
  context.fillStyle = "#ffffff";
  context.fillRect(0, 0, canvas.width, canvas.height);
  const image = context.createImageData(Math.max(columns, 1), Math.max(days * row, 1));
  const words = new Uint32Array(image.data.buffer);
  for (let d = 0; d < days; ++d) {
    for (let i = 0; i < columns; ++i) {
      const word = bandWord(data.palette, data.bands[d * columns + i] ?? -1);
      for (let y = d * row; y < (d + 1) * row; ++y) words[y * columns + i] = word;
    }
  }
  context.putImageData(image, left, 0);
  context.font = "bold 11px sans-serif";
  context.textBaseline = "middle";
  context.textAlign = "right";
  const every = Math.max(1, Math.ceil(13 / row));
  for (let d = 0; d < days; ++d) {
    const peak = data.peak[d] === 1;
    if (peak) {
      context.strokeStyle = "#ffffff";
      context.strokeRect(left + 0.5, d * row + 0.5, columns - 1, row - 1);
    }
    if (d % every !== 0 && !peak) continue;
    context.fillStyle = peak ? "#ff0000" : data.active[d] === 1 ? "#000000" : "#808080";
    context.fillText(data.dates[d] ?? "", left - 6, d * row + row / 2);
  }
  context.fillStyle = "#000000";
  context.textAlign = "center";
  context.textBaseline = "top";
  for (let h = 0; h <= 24; h += 2) context.fillText(String(h).padStart(2, "0"), left + (h * columns) / 24, days * row + 3);
}
