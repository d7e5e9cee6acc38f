// The line under a tool's boxes: the error when there is one, else the notice.

export function ToolMessageLine(props: { error: string; notice?: string; warning?: boolean }) {
  if (props.error !== "") {
    return (
      <p class="tool-error" role="alert">
        {props.error}
      </p>
    );
  }
  const notice = props.notice ?? "";
  if (notice === "") return null;
  return props.warning ? (
    <p class="tool-notice warning" role="alert">
      {notice}
    </p>
  ) : (
    <p class="tool-notice" role="status">
      {notice}
    </p>
  );
}
