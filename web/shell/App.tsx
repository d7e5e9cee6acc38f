export function App() {
  return (
    <main class="app-frame">
      <h1>ZANTO</h1>
    </main>
  );
}
